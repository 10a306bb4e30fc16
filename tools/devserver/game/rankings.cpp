/*
 * Fills both ranking lists and a new account's match history from one shared set of made-up
 * players. The set is drawn once, on first use, and read by all three public functions. Both
 * rankings put the made-up rows first, append those of the given accounts, and hand everything to
 * ranked, which sorts, cuts and numbers them.
 */
#include "devserver/game/rankings.h"

#include "battle_logic/battle_info.h"
#include "data/cfg_moru.h"
#include "devserver/game/inventory.h"

#include <numeric>

namespace moru::devserver {
namespace {

constexpr int RANKING_SIZE = 100;
constexpr int COOPERATION = static_cast<int>(BATTLE_TYPE::COOPERATION);

/// Strongest first. Their uids lie below those of real accounts.
std::vector<pto::PlayerSummary> inventPlayers()
{
    // Twelve first parts times ten second parts give 120 names, enough for the 100 to be picked.
    std::vector<std::string> names;
    for (const char* first :
         {"星光", "疾风", "烈焰", "寒霜", "雷鸣", "月影", "晨曦", "深海", "琥珀", "流云", "爱睡觉的", "路过的"})
        for (const char* second : {"骑士", "旅人", "团子", "猎手", "法师", "小熊", "棋手", "船长", "园丁", "指挥官"})
            names.push_back(std::string(first) + second);
    std::vector<int> types(MORU_TYPE_COUNT);
    std::iota(types.begin(), types.end(), 1);

    // Dice of its own, with a fixed seed, so the draws here do not depend on the server's dice.
    Dice dice(1);
    std::vector<pto::PlayerSummary> players;
    for (const std::string& name : dice.pickSome(names, RANKING_SIZE)) {
        // Falls from 100 to 1 as the list grows. Honor for 100 is 300 + 6000 plus a roll, for 1 it
        // is 300 + 10 plus a roll. Neighbours lie at least 12 apart before the roll of at most 9,
        // so honor strictly falls along the list.
        const int strength = RANKING_SIZE - static_cast<int>(players.size());
        pto::PlayerSummary player{.baseInfo = {.uid = strength,
                                               .name = name,
                                               .honor = 300 + strength * (strength + 20) / 2 + dice.roll(0, 9),
                                               .grade = 5 + strength / 5 + dice.roll(0, 3)}};
        for (const int qxType : dice.pickSome(types, MAX_MORU_TEMPLATE_NUM))
            player.balls.push_back({qxType, std::max(firstLevel(qxType), 3 + strength / 10 + dice.roll(0, 2))});
        players.push_back(std::move(player));
    }
    return players;
}

const std::vector<pto::PlayerSummary>& madeUpPlayers()
{
    static const auto players = inventPlayers();
    return players;
}

template <class Row>
std::vector<Row> ranked(std::vector<Row> rows, auto score)
{
    // Stable, so on equal scores a made-up player, added earlier, stays ahead of an account.
    std::ranges::stable_sort(rows, std::greater{}, score);
    // Callers bring at least RANKING_SIZE rows, so this only cuts; with fewer it would append
    // empty rows.
    rows.resize(RANKING_SIZE);
    for (int i = 0; i < RANKING_SIZE; ++i)
        rows[i].rank = i + 1;
    return rows;
}

} // namespace

std::vector<pto::HonorRankRow> honorRanking(const std::vector<const Player*>& players)
{
    std::vector<pto::HonorRankRow> rows;
    for (const pto::PlayerSummary& player : madeUpPlayers())
        rows.push_back({player});
    for (const Player* player : players)
        rows.push_back({player->summary()});
    return ranked(std::move(rows), [](const pto::HonorRankRow& row) { return row.player.baseInfo.honor; });
}

std::vector<pto::RoundRankRow> roundRanking(const std::vector<const Player*>& players)
{
    const auto& others = madeUpPlayers();
    std::vector<pto::RoundRankRow> rows;
    rows.reserve(RANKING_SIZE);
    // Pairs each player with the one seven places on, wrapping round: 99 plays with 6. Rounds fall
    // from 75 at i = 0 to 75 - 66 = 9 at i = 99.
    for (int i = 0; i < RANKING_SIZE; ++i)
        rows.push_back({.players = {others[i], others[(i + 7) % RANKING_SIZE]}, .round = 75 - i * 2 / 3});
    for (const Player* player : players) {
        const auto waves = [](const pto::BattleReport& match) {
            return match.battleType == COOPERATION ? match.round : 0;
        };
        // Other battle types count as 0 waves, so an account without a cooperation match enters
        // with round 0 and drops out behind the made-up rows. An account without reports adds no
        // row.
        const auto best = std::ranges::max_element(player->reports, {}, waves);
        if (best != player->reports.end())
            rows.push_back({.players = best->players, .round = waves(*best)});
    }
    return ranked(std::move(rows), &pto::RoundRankRow::round);
}

std::vector<pto::BattleReport> inventReports(const pto::PlayerSummary& player)
{
    constexpr int DUEL = static_cast<int>(BATTLE_TYPE::NORMAL);
    std::vector<pto::BattleReport> reports{{{}, 1, DUEL, 3}, {{}, 0, DUEL, 2}, {{}, 1, COOPERATION, 18},
                                           {{}, 1, DUEL, 4}, {{}, 1, DUEL, 2}, {{}, 0, COOPERATION, 9},
                                           {{}, 0, DUEL, 3}, {{}, 1, DUEL, 2}};
    // Starts at index 75, whose strength is 25, and takes the next player for each report. The
    // eight reports fit within the 25 players left.
    auto other = madeUpPlayers().end() - 25;
    for (pto::BattleReport& report : reports)
        report.players = {player, *other++};
    return reports;
}

} // namespace moru::devserver
