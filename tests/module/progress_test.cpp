/*
 * Checks how the stores of the player's progress take in what the server sends and what they then
 * answer. A test pushes messages through `peer` and reads the result from the stores' getters,
 * from the requests sent back, from the messages in `ui` or from the captured log. Pushes build on
 * the state that earlier ones left, so their order within a test matters. Refusals are shown by
 * pushing a good message first and finding its values still in place after the bad ones. Many
 * expected ids and counts follow the config tables and have to change with them.
 */
#include "data/cfg_moru.h"
#include "module/pto_data/arena_data.h"
#include "module/pto_data/emoji_data.h"
#include "module/pto_data/honor_token_data.h"
#include "module/pto_data/mission_data.h"
#include "module/pto_data/page_ball_data.h"
#include "module/pto_data/page_battle_data.h"
#include "module/pto_data/rank_data.h"
#include "module/pto_data/record_data.h"
#include "module/pto_data/skin_data.h"
#include "module/pto_data/tips_data.h"
#include "module/session_test.h"

#include <functional>

namespace moru::test {
namespace {

using namespace pto;
using namespace mission_const;
using Progress = SessionTest;

// Has to be a key of `cfg_mission`, since the target is looked up with `at`. The request expected
// in the claim test spells the same id out.
constexpr auto MISSION_ID = "mr10001";

TEST_F(Progress, TheHonourTrackFollowsTheProfileAndThePass)
{
    HonorTokenData& track = honor_token_data();
    // The two values are looked up separately: 150 gives the present id 1, and 99999 gives the
    // history id 35.
    peer.push(rpc_client_user_prop{{.honor = 150, .maxHonor = 99999}});
    peer.push(rpc_client_honor_token_info{.kind = 2, .freeIds = {1}, .vipIds = {2}});
    EXPECT_EQ(std::pair(track.getMyHonorId(), track.getMyHistoryHonorId()), std::pair(1, 35));
    // This look-up is not the one behind the history id: 99999 gives 1 here but 35 above.
    EXPECT_EQ(std::pair(track.getHonorIdByHonor(100), track.getHonorIdByHonor(99999)), std::pair(2, 1));
    EXPECT_TRUE(track.getIsVipToken() && track.getIdIsReceviedFree(1) && track.getIdIsReceviedVip(2));
    EXPECT_FALSE(track.getIdIsReceviedFree(2) || track.getIdIsReceviedVip(1));
    // The pass follows the latest message: kind 2 counted as holding it, and kind 3 takes it away
    // again.
    peer.push(rpc_client_honor_token_info{.kind = 3});
    EXPECT_FALSE(track.getIsVipToken());
}

TEST_F(Progress, AMissionIsClaimableOnlyWhileRunningAtItsTarget)
{
    using enum Mission::ShowState;
    // Read from the table, so that the cases stay just below, at and above the target when the
    // table is edited.
    const int target = loadCfg<cfg_mission>().at(MISSION_ID).extraData.amount;
    // Reaching the target is not enough: at the target, STATE_NULL still cannot be claimed and
    // STATE_COMPLETED already has been. Progress above it is cut, so `target + 2` is stored as
    // `target`.
    const std::tuple<int, int, Mission::ShowState> cases[] = {
        {target - 1, STATE_PROGRESS, CAN_NOT_GET},
        {target + 2, STATE_PROGRESS, CAN_GET},
        {target, STATE_NULL, CAN_NOT_GET},
        {target, STATE_COMPLETED, COMPLETE},
    };
    for (const auto& [progress, state, shown] : cases) {
        peer.push(rpc_client_mission_list{{{MISSION_ID, progress, state}}, 1});
        const Mission& mission = *mission_data().getMission(MISSION_ID);
        EXPECT_EQ(mission.getMissionShowState(), shown);
        EXPECT_EQ(mission.progress, std::min(progress, target));
        // Called in all four cases on purpose. The one CAN_GET case sends the single request
        // expected below, and the other three each show the message instead.
        mission.getReward();
    }
    EXPECT_THAT(peer.takeRequests(), ElementsAre(R"(rpc_server_mission_complete("mr10001"))"));
    EXPECT_EQ(ui.messages, std::vector<std::string>(3, "任务未完成!"));
}

TEST_F(Progress, TheRedDotCountsClaimableMissionsAndUntakenBoxes)
{
    std::vector<int> counts;
    int updates = 0;
    // The listener takes changes of every key, so a change to another badge would also add to
    // `counts`. The check inside it requires the store to hold the new value already while the
    // event is being delivered.
    const auto onDot =
        gEventMgr.regEvent(gEventConst::NUMBER_TIPS_CHANGED, [&](std::string_view key, const BadgeValue& value) {
            counts.push_back(std::get<int>(value));
            EXPECT_EQ(tips_data().getTipsValueByTipsKey(std::string(key)), counts.back());
        });
    const auto onUpdate = gEventMgr.regEvent(gEventConst::MISSION_UPDATE, [&] { ++updates; });

    // The unknown id is dropped although its progress is high. The dot shows 4: one claimable
    // mission and three daily boxes not yet taken.
    peer.push(rpc_client_mission_list{{{MISSION_ID, 999, STATE_PROGRESS}, {"unknown", 999, STATE_PROGRESS}}, 1});
    // An empty list sent with the default type leaves the mission above in place, so the count
    // stays 4.
    peer.push(rpc_client_mission_list{});
    // Taking the boxes leaves only the mission, so the dot falls from 4 to 1. The fourth entry is
    // one more than the three boxes there are.
    peer.push(rpc_client_daily_reward_info{{1, 2, 3, 4}});
    EXPECT_EQ(mission_data().getMissionByType().size(), 1U);
    peer.push(rpc_client_mission_extern_list{});
    EXPECT_THAT(mission_data().getMissionByType(), IsEmpty());
    EXPECT_THAT(counts, ElementsAre(4, 4, 1, 0));
    // Four counts but three updates: the dot and MISSION_UPDATE are not announced in step.
    EXPECT_EQ(updates, 3);
}

TEST_F(Progress, EmojiAreThoseOfTheFreeAndTheOwnedPacks)
{
    EXPECT_THAT(emoji_data().getMyEmoji(), IsEmpty());
    // Ten are the free emoji 1 to 5 together with 6 to 10 of pack 1.
    peer.push(rpc_client_emoji_info{{1}});
    EXPECT_EQ(emoji_data().getMyEmoji().size(), 10U);
    // The message replaces the owned packs instead of adding to them. Pack 7 has no emoji, so only
    // the free ones remain, while `getEmojiByType(1)` still answers for a pack that is no longer
    // owned.
    peer.push(rpc_client_emoji_info{{7}});
    EXPECT_THAT(emoji_data().getMyEmoji(), ElementsAre(1, 2, 3, 4, 5));
    EXPECT_THAT(emoji_data().getEmojiByType(1), ElementsAre(6, 7, 8, 9, 10));
    EXPECT_THAT(emoji_data().getEmojiByType(7), IsEmpty());
}

TEST_F(Progress, TheCooperativeDayCountsDownOnTheDevicesClock)
{
    EXPECT_EQ(page_battle_data().getCurAllCnt(), 5);
    peer.push(rpc_client_battle_cooperate_info{.passFlag = 1, .playsLeft = 4, .cardCount = 12, .secondsToRefresh = 60});
    // One second past the 60 that were sent. The time left is not cut at zero: 60 - 61 gives -1.
    device.nowMs += 61'000;
    EXPECT_EQ(page_battle_data().getCurAllCnt(), 10);
    EXPECT_EQ(page_battle_data().getLeftTime(), -1);
}

TEST_F(Progress, TheArenaHasNoStateBeforeItsFirstMessageAndRefusesBadOnes)
{
    // False before any arena message has come, so false alone does not mean that a run exists.
    EXPECT_FALSE(arena_data().isNothing());
    peer.push(rpc_client_battle_arena_info{3, {1, 2}, 2, 3, {1}});
    peer.push(rpc_client_battle_arena_select_ball{.choices = {4, 5, 6}});
    // Each one breaks a single rule: a first value of 4 where 3 was accepted, a type above the 44
    // there are, six entries in the list, and a negative number. None carries rewards, so
    // accepting one would lose the reward index 1 checked below.
    const rpc_client_battle_arena_info badRuns[] = {{4}, {1, {45}}, {1, {1, 2, 3, 4, 5, 6}}, {2, {}, -1}};
    for (const auto& bad : badRuns)
        peer.push(bad);
    peer.push(rpc_client_battle_arena_select_ball{.choices = {0}});

    EXPECT_TRUE(arena_data().isOver());
    EXPECT_THAT(arena_data().getSelectableBalls(), ElementsAre(4, 5, 6));
    EXPECT_TRUE(arena_data().getRwdIsReceivedByIdx(1));
    EXPECT_FALSE(arena_data().getRwdIsReceivedByIdx(2));
}

TEST_F(Progress, ListsOfPlayersAndSkinsAreKeptOnlyWhenTheyCanBeDrawn)
{
    // Only the first ball is valid; the others have a type above 44 and a second value of 0.
    // `mark` tells the messages apart, so finding 1 afterwards shows that neither later list
    // replaced the first.
    for (const auto& [ball, mark] : {std::pair{Ball{44, 15}, 1}, {Ball{45, 1}, 2}, {Ball{1, 0}, 3}}) {
        const PlayerSummary player{.balls = {ball}};
        peer.push(rpc_client_rank_list{0, {{player, mark}}});
        peer.push(rpc_client_rank_list_round{0, {{.players = {player, player}, .rank = mark}}});
        peer.push(rpc_client_battle_report_list{{{.players = {player}, .round = mark}}});
    }
    peer.push(rpc_client_fight_skin_info{{2}, 2});
    peer.push(rpc_client_fight_skin_info{{9}, 9});

    EXPECT_EQ(rank_data().getHonorRankData().at(0).rank, 1);
    EXPECT_EQ(rank_data().getCooperateRankData().at(0).rank, 1);
    EXPECT_EQ(record_data().getBattleReportlist().at(0).round, 1);
    EXPECT_EQ(skin_data().getCurSkinId(), 2);
    // Skin 0 counts as owned although no message listed it.
    EXPECT_TRUE(skin_data().getHasSkin(0) && skin_data().getHasSkin(2) && !skin_data().getHasSkin(1));
}

TEST_F(Progress, EveryListThatAServerFillsIsBounded)
{
    // Each list comes one longer than its store keeps, the entry beyond the limit being the only one that differs.
    const auto overLimit = [](std::size_t limit, auto entry, decltype(entry) last) {
        // Parentheses ask for `limit` copies; braces could be read as a list of two values. With
        // limit 3, entry 1 and last 2 the result is 1, 1, 1, 2. Because the type of `last` is
        // taken from `entry` and not deduced, callers can pass it in braces.
        std::vector<decltype(entry)> list(limit, entry);
        list.push_back(last);
        return list;
    };
    const PlayerSummary player{.baseInfo = {.uid = 1}};
    const PlayerSummary stranger{.baseInfo = {.uid = 2}};
    // These limits are the row counts of the tables, which is why the log lines of their cases
    // name no number.
    const std::size_t milestones = loadCfg<cfg_honor_token>().size();
    const std::size_t skins = loadCfg<cfg_skin>().size();
    const std::size_t emoji = loadCfg<cfg_emoji>().size();
    const std::size_t arenaRewards = loadCfg<cfg_arena_win_reward>().size();

    // Each case holds the log text to look for, the push, and a check that the differing last
    // entry was left out.
    const std::tuple<std::string, std::function<void()>, std::function<bool()>> cases[] = {
        {"duel ranking rows: 1 dropped, beyond the limit of 500",
         [&] {
             peer.push(rpc_client_rank_list{0, overLimit(RankData::MAX_ROWS, HonorRankRow{player, 1}, {player, 2})});
         },
         [] { return rank_data().getHonorRankData().back().rank == 1; }},
        {"co-operative ranking rows: 1 dropped",
         [&] {
             const RoundRankRow row{.players = {player, player}, .rank = 1};
             peer.push(rpc_client_rank_list_round{0, overLimit(RankData::MAX_ROWS, row, {.rank = 2})});
         },
         [] { return rank_data().getCooperateRankData().back().rank == 1; }},
        {"players of a co-operative ranking row: 1 dropped",
         [&] {
             peer.push(rpc_client_rank_list_round{0, {{.players = overLimit(2, player, stranger)}}});
         },
         [] { return rank_data().getCooperateRankData().at(0).players.back().baseInfo.uid == 1; }},
        {"battle reports: 1 dropped, beyond the limit of 200",
         [&] {
             peer.push(rpc_client_battle_report_list{overLimit(RecordData::MAX_REPORTS, BattleReport{}, {.round = 2})});
         },
         [] { return record_data().getBattleReportlist().back().round == 0; }},
        {"players of a battle report: 1 dropped",
         [&] { peer.push(rpc_client_battle_report_list{{{.players = overLimit(2, player, stranger)}}}); },
         [] { return record_data().getBattleReportlist().at(0).players.back().baseInfo.uid == 1; }},
        {"owned skins: 1 dropped",
         [&] {
             // The repeated id fills the list, so the limit counts entries and not different
             // skins.
             peer.push(rpc_client_fight_skin_info{overLimit(skins, 1, 2), 1});
         },
         [] { return skin_data().getHasSkin(1) && !skin_data().getHasSkin(2); }},
        {"free milestones taken: 1 dropped",
         [&] { peer.push(rpc_client_honor_token_info{.freeIds = overLimit(milestones, 1, 2)}); },
         [] { return !honor_token_data().getIdIsReceviedFree(2); }},
        {"pass milestones taken: 1 dropped",
         [&] { peer.push(rpc_client_honor_token_info{.vipIds = overLimit(milestones, 1, 2)}); },
         [] { return !honor_token_data().getIdIsReceviedVip(2); }},
        {"arena choices: 1 dropped, beyond the limit of 44",
         [&] {
             peer.push(rpc_client_battle_arena_select_ball{0, overLimit(MORU_TYPE_COUNT, 1, 2)});
         },
         [] { return arena_data().getSelectableBalls().back() == 1; }},
        {"arena rewards taken: 1 dropped",
         [&] { peer.push(rpc_client_battle_arena_info{.rewardIndexes = overLimit(arenaRewards, 1, 2)}); },
         [] { return arena_data().getRwdIsReceivedByIdx(1) && !arena_data().getRwdIsReceivedByIdx(2); }},
        {"emoji packs owned: 1 dropped", [&] { peer.push(rpc_client_emoji_info{overLimit(emoji, 0, 1)}); },
         [] { return emoji_data().emojiTypeList().back() == 0; }},
        {"daily boxes taken: 1 dropped, beyond the limit of 3",
         [&] { peer.push(rpc_client_daily_reward_info{overLimit(MissionData::DAILY_BOX_COUNT, 1, 2)}); },
         [] { return !mission_data().getBoxIsReceived(2); }},
        {"decks: 1 dropped, beyond the limit of 3",
         [&] {
             const Deck deck{{1, 2, 3, 4, 5}};
             peer.push(rpc_client_moru_deck{overLimit(PageBallData::DECK_COUNT, deck, {{6, 7, 8, 9, 10}}), 1});
         },
         [] { return page_ball_data().getUsingMorulist().back().ballList.front() == 1; }},
    };
    for (const auto& [line, push, isBounded] : cases) {
        push();
        // The log is not emptied between cases, so each text has to be one that no earlier case
        // could have written.
        EXPECT_TRUE(logged(line)) << line;
        EXPECT_TRUE(isBounded()) << line;
    }
}

TEST_F(Progress, ReenteringTheGameResetsTheStores)
{
    // Skin and mission are set first, so that the values expected after the event cannot simply be
    // those of a fresh session.
    peer.push(rpc_client_fight_skin_info{{2}, 2});
    peer.push(rpc_client_mission_list{{{MISSION_ID, 0, STATE_PROGRESS}}, 1});
    gEventMgr.trigEvent(gEventConst::EV_REENTER_GAME);
    EXPECT_EQ(skin_data().getCurSkinId(), 0);
    EXPECT_EQ(mission_data().getMission(MISSION_ID), nullptr);
    EXPECT_EQ(tips_data().getTipsValueByTipsKey(TipsData::MISSION), 0);
    // True here although no arena message was pushed, while a fresh session answers false:
    // resetting does not restore the state before the first message.
    EXPECT_TRUE(arena_data().isNothing());
}

} // namespace
} // namespace moru::test
