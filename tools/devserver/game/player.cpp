/*
 * Translates the player's state into the messages that a client understands. Each push sends the
 * whole current state of one area, so callers change the state first and push afterwards, and
 * repeating a push does no harm. Values that depend on others, such as the grade, the plays left
 * and the countdowns, are worked out at that moment and not stored. While the player has no
 * connection, the messages are dropped.
 */
#include "devserver/game/player.h"

#include "data/cfg_progress.h"
#include "module/mission/mission_const.h"

#include <nlohmann/json.hpp>

namespace moru::devserver {
namespace {

/// Rounded up, so that a client's countdown never ends before the server's.
int secondsUntil(const Player& player, Time moment)
{
    // With 0.2 seconds left the client is told 1. A moment that has passed gives 0, never a
    // negative number.
    const auto left = std::chrono::ceil<std::chrono::seconds>(moment - player.environment.now);
    return std::max(0, static_cast<int>(left.count()));
}

pto::Offer toRecord(const Player& player, const Offer& offer)
{
    // Every offer runs until the day ends, so none has a time of its own.
    return {.k = offer.id, .v = offer.isBought ? 1 : 0, .time = secondsUntil(player, player.day.endsAt)};
}

std::string toRewardText(const ItemList& items)
{
    // Builds one object with the keys as names and the amounts as values. If a key occurs twice,
    // the later amount replaces the earlier one.
    nlohmann::json object;
    for (const ItemAmount& item : items)
        object[item.key] = item.num;
    // An object that was never filled would be written as "null", so an empty list is answered
    // with an empty text instead.
    return items.empty() ? "" : object.dump();
}

} // namespace

void require(bool condition, const char* reason)
{
    if (!condition)
        throw Refusal(reason);
}

int Profile::grade() const
{
    // Derived from the experience on each call, so adding experience is all it takes to raise the
    // grade.
    return loadCfg<cfg_level_exp>().reached(exp);
}

int Cooperation::playsLeft() const
{
    const CooperationMiscRow& limits = loadCfg<cfg_cooperation_misc>().at(1);
    // The pass replaces the free limit with its own, so buying it in the middle of a day takes
    // effect at once, with the plays already used still deducted.
    return std::max(0, (hasPass ? limits.vipFree : limits.free) - playsUsed);
}

pto::PlayerSummary Player::summary() const
{
    pto::PlayerSummary result{
        .baseInfo = {.uid = profile.uid, .name = profile.name, .honor = profile.honor, .grade = profile.grade()}};
    // The deck index counts from 1. Both lookups throw when they fail, so the index must name an
    // existing deck and that deck may hold only types that the player owns.
    for (const int qxType : decks.at(deckIndex - 1).ballList)
        result.balls.push_back({qxType, cards.at(qxType).lv});
    return result;
}

void Player::pushProfile() const
{
    // The winning streak is not part of this message; it travels with the battle result.
    send(pto::rpc_client_user_prop{{.uid = profile.uid,
                                    .name = profile.name,
                                    .grade = profile.grade(),
                                    .exp = profile.exp,
                                    .honor = profile.honor,
                                    .maxHonor = profile.maxHonor,
                                    .gold = profile.gold,
                                    .diamond = profile.diamond,
                                    .win = profile.win,
                                    .lose = profile.lose,
                                    .maxRound = profile.maxRound,
                                    .region = 1,
                                    .firstLogin = profile.isFirstLogin ? 1 : 0}});
}

void Player::pushCards() const
{
    pto::rpc_client_moru_info message;
    // The map is sorted, so the cards go out in order of their type.
    for (const auto& [qxType, card] : cards)
        message.cards.push_back(card);
    send(std::move(message));
}

void Player::pushDecks() const
{
    send(pto::rpc_client_moru_deck{decks, deckIndex});
}

void Player::pushEmoji() const
{
    send(pto::rpc_client_emoji_info{emojiPacks});
}

void Player::pushSkins() const
{
    send(pto::rpc_client_fight_skin_info{skins, skinInUse});
}

void Player::pushHonorTrack() const
{
    // Kind 2 stands for a track with the pass, 1 for one without.
    send(pto::rpc_client_honor_token_info{
        .kind = honorTrack.hasPass ? 2 : 1, .freeIds = honorTrack.freeTaken, .vipIds = honorTrack.vipTaken});
}

void Player::pushCooperation() const
{
    // The allowance is refreshed with the day, so its countdown is the day's.
    send(pto::rpc_client_battle_cooperate_info{.passFlag = cooperation.hasPass ? 1 : 0,
                                               .playsLeft = cooperation.playsLeft(),
                                               .cardCount = cooperation.cards,
                                               .secondsToRefresh = secondsUntil(*this, day.endsAt)});
}

void Player::pushArena() const
{
    send(pto::rpc_client_battle_arena_info{static_cast<int>(arena.state), arena.deck, arena.win, arena.lose,
                                           arena.rewardsTaken});
    // The cards to choose from matter only while the deck is being built, so they follow as a
    // second message in that state alone.
    if (arena.state == ArenaRun::State::Selecting)
        send(pto::rpc_client_battle_arena_select_ball{.choices = arena.choices});
}

void Player::pushMissions() const
{
    pto::rpc_client_mission_extern_list message{.leftCnt = day.missionChangesLeft};
    for (const DailyMission& mission : day.missions) {
        // Completed means claimed. A mission that has reached its goal but is not yet claimed
        // still goes out as in progress, together with its count.
        const int state = mission.isClaimed ? mission_const::STATE_COMPLETED : mission_const::STATE_PROGRESS;
        message.missions.push_back({mission.id, mission.progress, state});
    }
    send(std::move(message));
}

void Player::pushDailyBoxes() const
{
    send(pto::rpc_client_daily_reward_info{day.boxesTaken});
}

void Player::pushSpecials() const
{
    pto::rpc_client_market_daily_special_info message;
    for (const Offer& offer : day.specials)
        message.offers.push_back(toRecord(*this, offer));
    send(std::move(message));
}

void Player::pushBundle() const
{
    // The message takes a list, so the single bundle is wrapped in one.
    send(pto::rpc_client_market_limit_discount_info{{toRecord(*this, day.bundle)}});
}

void Player::pushMail() const
{
    pto::rpc_client_mail_list message;
    for (const Letter& letter : letters) {
        // Reward text and remaining time are filled into a copy, which leaves the stored letter
        // with its real attachment and expiry.
        pto::Mail& mail = message.mails.emplace_back(letter.mail);
        mail.reward = toRewardText(letter.attachment);
        mail.time = secondsUntil(*this, letter.expiresAt);
    }
    send(std::move(message));
}

void Player::pushEverything() const
{
    // Covers each area that has a push of its own. The battle reports have none and are not sent
    // here.
    pushProfile();
    pushCards();
    pushDecks();
    pushEmoji();
    pushSkins();
    pushHonorTrack();
    pushCooperation();
    pushArena();
    pushMissions();
    pushDailyBoxes();
    pushSpecials();
    pushBundle();
    pushMail();
}

} // namespace moru::devserver
