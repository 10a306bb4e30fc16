/*
 * Drives matches by live ticks, replayed frames and a full simulation, and checks the pacing, the
 * command entries, the boss stage and how rounds and matches end. TestMatch hands its key frame
 * list to the battle at creation, so key frames that a test adds later are seen by the next tick.
 * callOut is the live tick and waits for key frames, while runTo replays and gets on without them.
 */
#include "support/log_capture.h"
#include "test_match.h"

namespace moru::test {
namespace {

using testing::ElementsAre;

/// Rounds of two seconds, in which one normal monster of 100 HP enters each road.
BattleInfo makeShortRounds()
{
    BattleInfo info = makeInfo();
    info.settings.oneRoundTime = 2;
    return info;
}

void receiveKeyFrames(TestMatch& match, int count)
{
    // Key frame 0 is set first, empty, so that the appended ones are numbered from 1.
    match.keyFrames.set(0, {});
    while (match.keyFrames.keyFrameCount() < count)
        match.keyFrames.append({});
}

TEST(BattleManager, TheTickRunsMoreFramesTheFurtherItIsBehind)
{
    const struct {
        int frame;
        int keyFrames;
        int framesRun;
        std::string log;
    } cases[] = {
        {6, 1, 0, "Net delay is too long!!!!!!!!!"},
        {6, 2, 1, ""},
        {8, 3, 2, ""},
        {9, 3, 1, ""},
        {6, 5, 3, "Net delay is not stable!"},
        {6, 9, 30, "Run force fill the logic frame!!!!!!!!!"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << each.keyFrames << " key frames at frame " << each.frame);
        TestMatch match;
        match.runTo(each.frame);
        receiveKeyFrames(match, each.keyFrames);
        // Capture starts after runTo, so that the lines checked come from the one tick below.
        const LogCapture log;
        match.battle->callOut();
        EXPECT_EQ(match.battle->getFrameCount() - each.frame, each.framesRun);
        EXPECT_TRUE(each.log.empty() ? log.lines().empty() : log.contains(each.log));
    }
}

TEST(BattleManager, AFrameThatWaitsForItsKeyFrameChangesNothing)
{
    TestMatch match;
    match.battle->callOut();
    EXPECT_EQ(match.battle->getFrameCount(), 0);
    EXPECT_EQ(match.battle->getMonsterMgr().getFrameCount(), 0);
}

TEST(BattleManager, ANoActionEntryOrAnUnknownSideEndsItsKeyFrame)
{
    TestMatch match;
    // The first digit is the side. Side 1 buys twice, for 10 and then 20, and the 0 cuts off side
    // 2's purchase.
    match.keyFrames.set(1, parseCommands(std::vector{1200000, 1900000, 1109999, 1390000, 1200000, 0, 2200000}));
    // Side 3 does not exist, so the entry is logged and side 2's purchase behind it is dropped
    // too.
    match.keyFrames.set(2, parseCommands(std::vector{3200000, 2200000}));
    const LogCapture log;
    match.runTo(11);
    EXPECT_EQ(match.board(1).getSp(), 1000 - 10 - 20);
    EXPECT_EQ(match.board(2).getSp(), 1000);
    EXPECT_TRUE(log.contains("error command try to execute!"));
}

TEST(BattleManager, TheBossStageWaitsForItsSignalAndPaysForTheMonstersLeft)
{
    TestMatch match(makeShortRounds());
    receiveKeyFrames(match, 100);
    // No boss stage is due at frame 0, so this early signal must do nothing and must not be
    // remembered.
    match.battle->realEnterBossStage();
    EXPECT_EQ(match.battle->getFrameCount(), 0);

    match.battle->callOut();
    match.battle->callOut();
    EXPECT_EQ(match.battle->getFrameCount(), 100);
    EXPECT_EQ(match.reports.bossEntries, 1);
    EXPECT_EQ(match.board().getSp(), 1000);

    match.battle->realEnterBossStage();
    // The second signal finds nobody waiting. If it ran a frame too, the count would be 102.
    match.battle->realEnterBossStage();
    EXPECT_EQ(match.battle->getFrameCount(), 101);
    EXPECT_EQ(match.board().getSp(), 1010);
    EXPECT_EQ(match.board().getAllMonsterTotalHp(), 30000 + 100);
}

TEST(BattleManager, ARoundEndsOnceWhenBothSidesAreClearAndTakesItsStatusesAlong)
{
    TestMatch match(makeShortRounds());
    match.runTo(101);
    match.board(1).getFirstMonster()->die();
    match.runTo(110);
    EXPECT_EQ(match.reports.bossOvers, 0);

    // Side 1 stays marked as clear, so this late arrival is removed without dying.
    const MonsterPtr straggler = match.spawn(1000);
    DisposableStatus::attachHost(
        std::make_unique<AbsorbStatus>(match.place(11, 1), StatusParams{.damage = 1, .interval = 1}), *straggler);
    match.board(2).getFirstMonster()->die();
    match.runTo(111);
    // Read after the round has ended, so that the comparison covers frames 111 to 120 alone, in
    // which a surviving status could still act.
    const auto sp = match.board().getSp();
    match.runTo(120);

    EXPECT_EQ(match.reports.bossOvers, 1);
    EXPECT_EQ(match.battle->getRoundNum(), 2);
    // The round ended at frame 111, and the next one lasts 2 seconds of 50 frames: 111 + 100.
    EXPECT_EQ(match.battle->getRoundEndFrame(), 211);
    EXPECT_TRUE(straggler->hasEnded());
    EXPECT_EQ(match.board().getSp(), sp);
}

TEST(BattleManager, WhenBothSidesFallInOneFrameTheFirstLoses)
{
    TestMatch match;
    match.battle->simulateGame();
    EXPECT_EQ(getEndLine(*match.battle), "end frame=1633 loser=1");
    // Side 2 has no lives left either, yet one loser is reported.
    EXPECT_EQ(match.board(2).getHp(), 0);
    EXPECT_THAT(match.reports.losers, ElementsAre(1));
}

TEST(BattleManager, RefusesARecordThatNoMatchCanBePlayedFrom)
{
    BattleInfo info = makeInfo();
    info.settings.keyFrameInterval = 0;
    EXPECT_THROW(TestMatch{info}, std::invalid_argument);
}

} // namespace
} // namespace moru::test
