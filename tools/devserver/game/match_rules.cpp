/*
 * Turns a player's collection into a battle record and a finished battle into changes of the
 * player. Before a match it checks that the player may enter, then builds the record from the deck
 * in use or from the arena deck, and can derive a practice partner from it. After a match it
 * updates the counters of that battle type first, then gold, experience and the report list, and
 * pushes the profile and missions last, when all values are final.
 */
#include "devserver/game/match_rules.h"

#include "data/cfg_collection.h"
#include "data/cfg_moru.h"
#include "devserver/game/arena.h"
#include "devserver/game/inventory.h"
#include "devserver/game/missions.h"

namespace moru::devserver {
namespace {

constexpr int PARTNER_UID = 999;
// Used for both the cost and its increase.
constexpr int BUY_COST = 10;
constexpr int CRIT_CHANCE = 100;
constexpr int BASE_CRIT_DAMAGE = 1500;

constexpr int HONOR_WON = 30;
constexpr int HONOR_LOST = 15;
constexpr int GOLD_A_ROUND = 40;
constexpr int EXP_A_MATCH = 20;
/// The first boss wave.
constexpr int WAVE_TO_BEAT = 10;
constexpr std::size_t REPORTS_KEPT = 30;

/// Per mille: the bonus of every collected card counts.
int critDamageOf(const Player& player)
{
    // Card bonuses are summed in percent and scaled by 10 to per mille: a total of 25 turns 1500
    // into 1750.
    int percent = 0;
    for (const auto& [qxType, card] : player.cards)
        percent += loadCfg<cfg_moru_quality>().at(loadCfg<cfg_moru>().at(qxType).quality).critDamage(card.lv);
    return BASE_CRIT_DAMAGE + percent * 10;
}

/// Returns the change of honour.
int settleDuel(Profile& profile, bool isWin)
{
    ++(isWin ? profile.win : profile.lose);
    profile.winCombo = isWin ? profile.winCombo + 1 : 0;
    // A loss never takes more than there is: with 10 honour the change is -10, not -15. The
    // returned value is the real change, so the client's display agrees with the balance.
    const int change = isWin ? HONOR_WON : -std::min(HONOR_LOST, profile.honor);
    profile.honor += change;
    profile.maxHonor = std::max(profile.maxHonor, profile.honor);
    return change;
}

void settleCooperation(Player& player, int wave)
{
    player.profile.maxRound = std::max(player.profile.maxRound, wave);
    // A play is used up when the match ends, not when it starts.
    ++player.cooperation.playsUsed;
    // Only completed waves give cards: a match that ends in wave 7 gives 6.
    player.cooperation.cards += wave - 1;
    player.pushCooperation();
}

} // namespace

bool mayPlay(const Player& player, BATTLE_TYPE type)
{
    // Co-operative matches need a play left today and arena matches a run whose deck is complete;
    // other types are open to all.
    if (type == BATTLE_TYPE::COOPERATION)
        return player.cooperation.playsLeft() > 0;
    return type != BATTLE_TYPE::ARENA || player.arena.state == ArenaRun::State::Gaming;
}

pto::BattlePlayer toBattlePlayer(const Player& player, BATTLE_TYPE type)
{
    const Options& options = player.environment.options;
    const pto::PlayerSummary summary = player.summary();
    pto::BattlePlayer record{.baseInfo = summary.baseInfo,
                             .cfg = {.sp = options.startSp,
                                     .hp = options.startHp,
                                     .cost = BUY_COST,
                                     .costDelta = BUY_COST,
                                     .critChance = CRIT_CHANCE,
                                     .critDamage = critDamageOf(player)},
                             .balls = summary.balls};
    // An arena match ignores the collection: the deck comes from the run, all its cards have one
    // fixed level, and the bonus from collected cards is taken out again.
    if (type == BATTLE_TYPE::ARENA) {
        record.cfg.critDamage = BASE_CRIT_DAMAGE;
        record.balls.clear();
        for (const int qxType : player.arena.deck)
            record.balls.push_back({qxType, ARENA_CARD_LEVEL});
    }
    return record;
}

pto::BattlePlayer matchPartnerTo(const pto::BattlePlayer& player, Dice& dice)
{
    // Starting from a copy keeps the settings and card levels equal; only the identity and the
    // card types change below.
    pto::BattlePlayer partner = player;
    partner.baseInfo.uid = PARTNER_UID;
    partner.baseInfo.name = "陪练摩露";
    // Honour differs by up to 40 from the player's, but is never negative: with 25 honour, a roll
    // of -40 gives 0.
    partner.baseInfo.honor = std::max(0, player.baseInfo.honor + dice.roll(-40, 40));

    const auto& moru = loadCfg<cfg_moru>();
    std::vector<int> deck;
    for (pto::Ball& ball : partner.balls) {
        // The partner places nothing with care, so it only gets types that shoot.
        std::vector<int> types = typesOfQuality(moru.at(ball.qxType).quality);
        std::erase_if(types, [&](int qxType) {
            const MoruRow& row = moru.at(qxType);
            return contains(deck, qxType) || !row.attack || row.targetType == TargetType::None;
        });
        // When no type is left, the ball keeps the player's own type, so the deck never has a gap.
        if (!types.empty())
            ball.qxType = dice.pick(types);
        deck.push_back(ball.qxType);
    }
    return partner;
}

void settleMatch(Player& player, int side, BATTLE_TYPE type, const std::vector<pto::BattlePlayer>& players,
                 const MatchResult& result)
{
    // A co-operative match counts as won once wave 10 is behind the player, so ending in wave 11
    // is a win and ending in wave 10 is not.
    const bool isWin = type == BATTLE_TYPE::COOPERATION ? result.round > WAVE_TO_BEAT : result.winner == side;
    int honorChange = 0;
    if (type == BATTLE_TYPE::NORMAL)
        honorChange = settleDuel(player.profile, isWin);
    else if (type == BATTLE_TYPE::COOPERATION)
        settleCooperation(player, result.round);
    else
        countArenaMatch(player, isWin);
    // The round in which a player loses does not pay: round 8 gives 320 gold to the winner and 280
    // to the loser.
    player.profile.gold += GOLD_A_ROUND * (isWin ? result.round : result.round - 1);
    player.profile.exp += EXP_A_MATCH;

    // The record list has pictures for two kinds only, and an arena match is a duel.
    const BATTLE_TYPE shownType = type == BATTLE_TYPE::ARENA ? BATTLE_TYPE::NORMAL : type;
    pto::BattleReport report{.isWin = isWin ? 1 : 0, .battleType = static_cast<int>(shownType), .round = result.round};
    for (const pto::BattlePlayer& each : players)
        report.players.push_back({each.baseInfo, each.balls});
    // New reports go to the front, so the cut below removes the oldest. Taking the smaller size
    // keeps a short list from being padded with empty reports.
    player.reports.insert(player.reports.begin(), std::move(report));
    player.reports.resize(std::min(player.reports.size(), REPORTS_KEPT));

    // Only duels change honour and the winning streak; other types send a change of 0 and the
    // streak as it stands.
    player.send(pto::rpc_client_battle_result_data{.scoreDelta = honorChange, .winCombo = player.profile.winCombo});
    player.pushProfile();
    countMatch(player, type, isWin, result.round);
}

} // namespace moru::devserver
