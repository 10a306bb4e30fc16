/*
 * Plays whole battles against a scripted server and checks what the player sees, what the client
 * reports and where each ending leads. The Battle fixture joins an offline client, a fake peer and
 * a match helper. A test adjusts match.info first, then moves the client forward with wait, enter
 * or begin, since these start the match from that data. After that, phases and key frames go in
 * through the peer, while screen texts, pop-ups and reported phases are read back. The battle data
 * and the battle connection are reached through global accessors, so tests that loop over several
 * matches finish each one by returning to the main scene. Simulated time drives the many checks
 * just before and just after a 15 s limit.
 */
#include "host/action/elapsed.h"
#include "module/network/battle_phase.h"
#include "module/pto_data/battle_data.h"
#include "module/pto_data/emoji_data.h"
#include "scene/login_scene.h"
#include "scene/main_scene.h"
#include "scene/pre_scene.h"
#include "support/client/offline_client.h"
#include "support/client/offline_match.h"
#include "support/log_capture.h"
#include "support/work_done.h"
#include "ui/base/common_message_pop_layer.h"
#include "ui/battle_scene/random_boss_pop_layer.h"
#include "ui/tool/color_tool.h"

#include <gmock/gmock.h>

#include <map>
#include <random>
#include <ranges>

namespace moru {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The helpers act on the one client and peer of the running test. Those that run the client use up
// simulated time, which counts towards the 15 s waits that many tests measure.
struct Battle : testing::Test, test::OfflineClient {
    /// The phases reported since the last call.
    std::vector<std::string> takeReports()
    {
        std::vector<std::string> actions;
        for (const auto& report : peer.sent<pto::rpc_server_brpc_proto>())
            actions.push_back(pto::BattlePhaseMessage::parse(report.text).action);
        // Emptying the requests makes the next call start afresh. It also discards requests of
        // other kinds, such as battle commands, so a test that wants those has to read them before
        // it asks for reports.
        peer.takeRequests();
        return actions;
    }

    std::string picture(std::string_view path) const
    {
        return dynamic_cast<host::Sprite&>(client.get(path)).getTexturePath();
    }

    /// From left to right, "+" for a held life.
    std::string lives(std::string_view side) const
    {
        std::string marks;
        // Any picture other than the full heart counts as a lost life, so a missing first heart
        // gives "-++".
        for (int icon = 1; icon <= 3; ++icon)
            marks += picture(T("%s/spHp%d", side, icon)) == "sprite/img_hp.png" ? '+' : '-';
        return marks;
    }

    // Each frame's reports are consumed while looking for the action, so reports that came before
    // it or along with it are gone afterwards. Running out of frames records a failure but does
    // not stop the calling test.
    void stepUntilReported(std::string_view action)
    {
        for (int frame = 0; frame < 600; ++frame) {
            client.step();
            if (std::ranges::count(takeReports(), action) > 0)
                return;
        }
        ADD_FAILURE() << action << " was never reported";
    }

    // The winner is a side, 1 or 2, not "self" or "opponent". The client sits on side 1 in the
    // default match, so end(2) is a defeat there and end(1) a victory. The 0.3 s give the result
    // time to open.
    void end(int winner, bool isConceded = false)
    {
        peer.pushPhase("battleOver", winner, isConceded ? 1 : 0);
        client.run(0.3);
    }

    void breakConnection()
    {
        // The error is only set on the link here; the client comes upon it during the run that
        // follows.
        peer.battleLink().error = host::SocketError::Unreachable;
        client.run(0.3);
    }

    void expectOKLeadsToTheMainScene()
    {
        // A tap in the corner, outside the dialog, must not close it, because its OK button is
        // needed right after. The 0.6 s let the change of scene finish before the scene is
        // checked.
        client.tapAt({20, 20});
        client.tap("imgbtnOK", 0.6);
        EXPECT_TRUE(client.isShowing<MainScene>());
        EXPECT_FALSE(connect_battle().isConnecting());
    }

    // Touch input is switched for the whole director, so this tells whether the player can act at
    // all, whichever scene is in front.
    static bool isTouchOn() { return host::director().touches().isEnabled(); }

    // Members are built after base classes, so client and peer already exist when they are handed
    // over here.
    test::OfflineMatch match{client, peer};
};

TEST_F(Battle, TheBattleTypeChoosesPictureSceneAndResult)
{
    // An arena match mixes the other two: it is played in the duel scene but ends on the result
    // view of a co-operative match.
    const struct {
        BATTLE_TYPE type;
        const char* picture;
        bool isCooperative;
        const char* result;
    } cases[] = {{BATTLE_TYPE::NORMAL, "bg/pvp_loading_bg.png", false, "view_pvp_battle_result"},
                 {BATTLE_TYPE::COOPERATION, "bg/co_loading_bg.png", true, "view_co_battle_result/textnumRoundNum"},
                 {BATTLE_TYPE::ARENA, "bg/arena_loading_bg.png", false, "view_co_battle_result/textnumRoundNum"}};
    // The second number of each pair is the card level that the result shows. The levels within a
    // deck all differ, so two swapped slots would show up. The decks stay in match.info for all
    // three cases.
    match.info.players[0].balls = {{1, 9}, {2, 8}, {5, 11}, {13, 6}, {19, 7}};
    match.info.players[1].balls = {{3, 6}, {4, 7}, {22, 9}, {27, 8}, {36, 15}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.picture);
        match.wait(each.type);
        EXPECT_EQ(picture("spLoadingBg"), each.picture);
        peer.pushPhase("connect");
        client.run(0.6);
        EXPECT_EQ(client.isShowing<CoBattleScene>(), each.isCooperative);
        EXPECT_EQ(client.isShowing<BattleScene>(), !each.isCooperative);
        // A defeat keeps the way out short: a won duel puts a second page between the result and
        // the main scene.
        end(2);
        EXPECT_TRUE(client.has(each.result));
        // Each slot shows the card level that the player brought.
        EXPECT_EQ(client.text("nodeSelf/nodeBalls"), "LV.9|LV.8|LV.11|LV.6|LV.7");
        EXPECT_EQ(client.text("nodeOpponent/nodeBalls"), "LV.6|LV.7|LV.9|LV.8|LV.15");
        expectOKLeadsToTheMainScene();
    }
}

TEST_F(Battle, TheWaitSceneConnectsAfterItsFadeAndGivesUpAfterFifteenSeconds)
{
    // The scene change lasts 0.5 s, so at 0.4 s nothing may have connected yet. The wait then runs
    // from about 0.5 s to 15.5 s: at 15.4 s there has been one login and no message, and at 15.9 s
    // the time is up.
    client.show<BaseScene>();
    peer.push(match.info);
    host::director().replaceScene(host::make<BattleWaitScene>(), 0.5);
    client.run(0.4);
    EXPECT_FALSE(connect_battle().isConnecting());
    client.run(15);
    EXPECT_EQ(peer.sent<pto::rpc_server_brpc_login>().size(), 1);
    EXPECT_FALSE(client.has("view_common_message"));

    client.run(0.5);
    // A connect that comes after the time-out must not start the battle any more; the message
    // stays and its OK still leads out.
    peer.pushPhase("connect");
    EXPECT_EQ(client.text("textMessage"), "等待战斗开始超时");
    expectOKLeadsToTheMainScene();
}

TEST_F(Battle, ABrokenConnectionLeadsToTheMainSceneAtEveryStage)
{
    // The stages are waiting for the server, a connect that has not been handled yet, a match
    // entered, and a match with the give-up dialog open. In the second one the phase is queued, so
    // that it and the broken link meet the client in the same run.
    const std::function<void()> stages[] = {
        [&] { match.wait(); },
        [&] {
            match.wait();
            peer.queue(pto::rpc_client_brpc_proto{pto::BattlePhaseMessage{"connect"}.toText()});
        },
        [&] { match.enter(); },
        [&] {
            match.begin();
            client.tap("spbtnGiveUp");
        },
    };
    for (const auto& reachStage : stages) {
        // The distance from the start of the array is the index of the stage. This works because
        // the loop variable is a reference into the array; a copy would have an unrelated address.
        SCOPED_TRACE(&reachStage - stages);
        reachStage();
        breakConnection();
        client.run(0.6);
        // Only a part of the text is compared, which leaves the wording free to differ between the
        // stages.
        EXPECT_THAT(client.text("textMessage"), testing::HasSubstr("战斗服务器"));
        expectOKLeadsToTheMainScene();
    }
}

TEST_F(Battle, ASilentBattleServerLeadsToTheMainSceneAfterFifteenSecondsOfWaiting)
{
    // One life for side 2 shortens the match. The client's own simulation then says that it is
    // over, but the result still depends on the server's battleOver, and that is what stays away.
    const auto tryToWinOnLives = [&] {
        match.info.players[1].cfg.hp = 1;
        match.begin();
        match.playUntil([&] { return match.battle().isBattleOver(); });
    };
    // Each reachWait stops right where the client begins to wait for the named word, so that the
    // 15 s can be measured from there.
    const struct {
        const char* awaited;
        std::function<void()> reachWait;
    } cases[] = {
        {"a key frame", [&] { match.begin(); }},
        {"roundBegin",
         [&] {
             match.enter();
             stepUntilReported("roundReady");
         }},
        {"bossBegin",
         [&] {
             match.info.settings.oneRoundTime = 1;
             match.begin();
             match.playUntil([&] { return match.battle().isWaitingForBossStage(); });
             stepUntilReported("bossReady");
         }},
        {"battleOver after a concession",
         [&] {
             match.begin();
             client.tap("spbtnGiveUp");
             client.tap("imgbtnOK");
         }},
        {"battleOver after the last life", tryToWinOnLives},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.awaited);
        // Cases change the lives and the length of a round, so each one starts from fresh data.
        match.info = test::FakeServer::defaultMatch();
        each.reachWait();
        ASSERT_FALSE(client.has("view_common_message"));
        // Nothing may show at 14.5 s and the message must show at 15.5 s. The half second on
        // either side absorbs the few frames by which a stage is reached later than its wait
        // began.
        client.run(14.5);
        EXPECT_FALSE(client.has("view_common_message"));
        client.run(1);
        EXPECT_EQ(client.text("textMessage"), "与战斗服务器的连接已断开");
        // The server is given up on, so that a late word cannot change the outcome.
        EXPECT_FALSE(connect_battle().isConnecting());
        expectOKLeadsToTheMainScene();
    }
}

TEST_F(Battle, APhaseOutOfTurnIsDroppedAndLeavesTheWaitAsItWas)
{
    // A round of one second brings the boss pause quickly. Stepping on until bossReady is reported
    // makes sure that the client has said its word and now waits for bossBegin.
    const auto reachBossPause = [&] {
        match.info.settings.oneRoundTime = 1;
        match.begin();
        match.playUntil([&] { return match.battle().isWaitingForBossStage(); });
        stepUntilReported("bossReady");
    };
    const struct {
        const char* order;
        std::function<void()> reachStage;
        std::vector<const char*> phases;
        std::vector<const char*> dropped;
        /// Whether the match still waits on the server afterwards, and for 15 s from the stage.
        bool isStillWaiting;
    } cases[] = {
        {"bossOver in the boss pause, then roundBegin",
         reachBossPause,
         {"bossOver", "roundBegin"},
         {"bossOver does not fit the boss pause", "roundBegin does not fit the boss pause"},
         true},
        {"bossOver and bossBegin in a round",
         [&] { match.begin(); },
         {"bossOver", "bossBegin"},
         {"bossOver does not fit a round", "bossBegin does not fit a round"},
         false},
        {"roundBegin and bossBegin in the boss stage",
         [&] {
             reachBossPause();
             peer.pushPhase("bossBegin");
         },
         {"roundBegin", "bossBegin"},
         {"roundBegin does not fit the boss stage", "bossBegin does not fit the boss stage"},
         false},
        {"every phase after the last life",
         [&] {
             match.info.players[1].cfg.hp = 1;
             match.begin();
             match.playUntil([&] { return match.battle().isBattleOver(); });
         },
         {"roundBegin", "bossBegin", "bossOver"},
         {"roundBegin does not fit a match that is over", "bossBegin does not fit a match that is over",
          "bossOver does not fit a match that is over"},
         true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.order);
        match.info = test::FakeServer::defaultMatch();
        each.reachStage();
        // Taken before the phases go in, so that a dropped phase which still switched the stage
        // would be noticed.
        const bool wasBossStage = match.battle().isBossStage();
        // Capturing starts once the stage is reached, so the lines found below come from the
        // phases pushed here and not from the way there.
        const test::LogCapture log;
        for (const char* phase : each.phases)
            peer.pushPhase(phase);
        for (const char* line : each.dropped)
            EXPECT_TRUE(log.contains(line)) << line;
        EXPECT_EQ(match.battle().isBossStage(), wasBossStage);
        // A match that still waits gets silence: no message at 14.4 s, but one by 15.4 s. A match
        // that does not wait gets key frames for 20 s, longer than the limit, so a wait wrongly
        // started by a dropped phase would cut it.
        if (each.isStillWaiting) {
            client.run(14.4);
            EXPECT_FALSE(client.has("view_common_message"));
            client.run(1);
            EXPECT_EQ(client.text("textMessage"), "与战斗服务器的连接已断开");
        } else {
            const int frame = match.battle().getFrameCount();
            match.playSeconds(20);
            EXPECT_GT(match.battle().getFrameCount(), frame);
            EXPECT_FALSE(client.has("view_common_message"));
            end(2);
        }
        expectOKLeadsToTheMainScene();
    }
}

TEST_F(Battle, ARoundThatTheServerBeginsBeforeTheRouletteClosesIsNotAwaited)
{
    match.enter();
    // This roundBegin comes before the client has reported roundReady. If it were forgotten, the
    // client would wait for another one and give up after 15 s, well within the 30 s played below.
    peer.pushPhase("roundBegin");
    stepUntilReported("roundReady");
    match.playSeconds(30);
    EXPECT_FALSE(client.has("view_common_message"));
    // A match runs 50 frames a second, so 30 s come to about 1500 frames; 1400 leaves 2 s of
    // slack.
    EXPECT_GE(match.battle().getFrameCount(), 1400);
}

TEST_F(Battle, AHugePhaseTextRightAfterConnectIsRefusedAndTheRoundStillOpensOnTime)
{
    // 900 KB of empty objects, under the most that a package may hold.
    std::string text = "[{}";
    // Counting starts at 1 because the first object is already there. 300,000 objects of three
    // characters each and the closing bracket make 900,001 bytes.
    for (int object = 1; object < 300'000; ++object)
        text += ",{}";
    text += "]";
    const test::LogCapture log;
    // Reading it in time that grows with the square of its length took most of a minute of this thread.
    const auto began = test::threadCpuTime();
    match.wait();
    // Both messages go in before the client runs again, so the huge text is dealt with while the
    // battle is still being entered.
    peer.pushPhase("connect");
    peer.push(pto::rpc_client_brpc_proto{text});
    client.run(0.6);
    stepUntilReported("roundReady");
    const auto took = test::threadCpuTime() - began;
    // The processor time of this thread is measured, not the clock, so that a busy machine does
    // not fail the test.
    EXPECT_LT(took, std::chrono::seconds(5)) << test::cpuText(took);
    // The text is well-formed JSON but an array, so it is refused for its shape, and the round
    // opens regardless.
    EXPECT_TRUE(log.contains("a phase message must be a JSON object with the text \"action\""));
}

TEST_F(Battle, PhasesInAnyOrderAmongKeyFramesNeverLeaveAMatchStillWithoutAWord)
{
    const std::map<std::string, std::string> answerTo{
        {"roundReady", "roundBegin"}, {"bossReady", "bossBegin"}, {"bossOver", "bossOver"}};
    const char* const phases[] = {"roundBegin", "bossBegin", "bossOver"};
    for (unsigned seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        // A fixed seed lets a failing run be repeated. The distributions are left to the standard
        // library, though, so the same seed may play out differently with another one.
        std::mt19937 random(seed);
        // Draws from 1 to 100, so chance(4) holds for the four values 1 to 4.
        const auto chance = [&](int percent) { return std::uniform_int_distribution(1, 100)(random) <= percent; };
        match.info = test::FakeServer::defaultMatch();
        // Short rounds take the match through many boss pauses and roulettes, and 30 lives keep it
        // from ending early.
        match.info.settings.oneRoundTime = 4;
        for (auto& player : match.info.players)
            player.cfg.hp = 30;
        match.enter();
        const test::LogCapture log;
        const host::Director& director = host::director();
        // Two clocks are kept. lastFrameTime moves only when the battle itself advances;
        // lastProgress moves also for a report sent or a phase accepted, since each of these may
        // start a new wait.
        double lastFrameTime = director.getTime();
        double lastProgress = lastFrameTime;
        int frame = 0;
        // The server mostly answers what the client reports, late or not at all, and sends phases of its own.
        std::multimap<double, std::string> answers;
        const auto push = [&](const std::string& phase) {
            // Only lines logged after this point belong to the phase about to be pushed. If none
            // of them says that it does not fit, it was accepted and counts as progress.
            const std::size_t before = log.lines().size();
            peer.pushPhase(phase);
            const auto isDropped = [](const std::string& line) {
                return line.find("does not fit") != std::string::npos;
            };
            if (std::ranges::none_of(log.lines() | std::views::drop(before), isDropped))
                lastProgress = director.getTime();
        };
        const auto isCut = [&] { return client.has("view_common_message"); };
        // Each step runs the client for at least 0.1 s, so a match that is not cut lasts at least
        // 600 simulated seconds.
        for (int step = 0; step < 6000 && !isCut(); ++step) {
            if (chance(4))
                push(phases[std::uniform_int_distribution<std::size_t>(0, 2)(random)]);
            // Answers are ordered by the time they fall due, so the first is the earliest and the
            // loop can stop at one that lies in the future.
            while (!answers.empty() && answers.begin()->first <= director.getTime()) {
                push(answers.begin()->second);
                answers.erase(answers.begin());
            }
            // In about one step of a hundred the server falls silent. With n silent steps the loop
            // below runs n + 1 times, at most 161 times or 16.1 s, so some silences outlast the 15
            // s limit and others do not.
            const int silentSteps = chance(1) ? std::uniform_int_distribution(1, 160)(random) : 0;
            if (silentSteps == 0)
                peer.push(pto::rpc_client_brpc_frame_sync{});
            for (int each = 0; each <= silentSteps && !isCut(); ++each) {
                client.run(0.1);
                for (const std::string& report : takeReports()) {
                    lastProgress = director.getTime();
                    // The verdict is never answered, and the client is left to wait for it.
                    const auto answer = answerTo.find(report);
                    // Six reports in ten get an answer, due 0 to 3.0 s later. The rest leave the
                    // client waiting until a stray phase fits or the limit cuts the match.
                    if (answer != answerTo.end() && chance(60))
                        answers.emplace(director.getTime() + std::uniform_int_distribution(0, 30)(random) / 10.0,
                                        answer->second);
                }
                if (match.battle().getFrameCount() != frame) {
                    frame = match.battle().getFrameCount();
                    lastFrameTime = lastProgress = director.getTime();
                }
                if (!isCut()) {
                    // Time is looked at in steps of 0.1 s, so the cut may be seen a step after the
                    // 15 s are up; 15.2 allows for that.
                    ASSERT_LE(director.getTime() - lastProgress, 15.2) << "still at frame " << frame;
                }
            }
        }
        if (isCut()) {
            // Only a match that has stood still is given up.
            EXPECT_TRUE(host::hasElapsed(15, director.getTime() - lastFrameTime)) << "cut at frame " << frame;
            EXPECT_EQ(client.text("textMessage"), "与战斗服务器的连接已断开");
        } else {
            // A match that outlived all the steps is ended by a verdict, because the way out needs
            // a dialog with an OK button.
            end(2);
        }
        expectOKLeadsToTheMainScene();
    }
}

TEST_F(Battle, KeyFramesThatKeepComingKeepTheMatchGoing)
{
    match.begin();
    match.playSeconds(20);
    client.run(14.5);
    EXPECT_FALSE(client.has("view_common_message"));
    // A single key frame separates two silences of 14.5 s. Together they last 29 s, so the match
    // survives only if this frame starts the wait anew.
    match.play();
    client.run(14.5);
    EXPECT_FALSE(client.has("view_common_message"));
    EXPECT_GT(match.battle().getFrameCount(), 1000);
}

TEST_F(Battle, KeyFramesAreAwaitedWithoutATimerForEach)
{
    match.begin();
    match.playSeconds(1);
    const host::Scheduler& scheduler = host::director().scheduler();
    // Counted after a second of play, when the timers that the match keeps anyway are running. The
    // count is then compared after each client step, so a timer added for a key frame fails at
    // once, even if it would soon be gone.
    const int timers = scheduler.liveCount();
    // Key frames a little slower than the client's clock, so that it catches up and waits at each one.
    for (int keyFrame = 0; keyFrame < 10; ++keyFrame) {
        peer.push(pto::rpc_client_brpc_frame_sync{});
        for (int frame = 0; frame < 7; ++frame) {
            client.step();
            ASSERT_EQ(scheduler.liveCount(), timers) << keyFrame << "/" << frame;
        }
    }
}

TEST_F(Battle, ASecondMatchAnnouncedDuringOneChangesNothing)
{
    // The other match differs in type, port, room and side: the client would sit on side 2.
    // Whatever leaked from it into the running match would show in the checks on type, port and
    // side below.
    pto::rpc_client_battle_info other = test::FakeServer::defaultMatch(2);
    other.serverInfo = {.ip = "127.0.0.2", .port = 15012, .roomId = 8, .randomSeed = 5};
    // Each names a co-operative match, which would end this duel on the wrong result.
    const int cooperation = static_cast<int>(BATTLE_TYPE::COOPERATION);
    const auto announceOther = [&] {
        peer.push(pto::rpc_client_start_game{.battleType = cooperation});
        peer.push(pto::rpc_client_create_friend_room{.battleType = cooperation, .roomCode = 4321});
        peer.push(pto::rpc_client_join_friend_room{.battleType = cooperation});
        peer.push(other);
    };
    const std::function<void()> stages[] = {
        [&] {
            match.wait();
            announceOther();
            peer.pushPhase("connect");
            client.run(0.6);
            // Longer than the 2.3 s that the roulette takes, so the round can begin right
            // afterwards.
            client.run(2.4);
            peer.pushPhase("roundBegin");
        },
        [&] {
            match.begin();
            match.playSeconds(1);
            announceOther();
        },
    };
    for (const auto& reachStage : stages) {
        SCOPED_TRACE(&reachStage - stages);
        const test::LogCapture log;
        reachStage();
        for (const char* message : {"rpc_client_start_game", "rpc_client_create_friend_room",
                                    "rpc_client_join_friend_room", "rpc_client_battle_info"})
            EXPECT_TRUE(log.contains(T("a match is under way, function name=%s", message))) << message;
        EXPECT_EQ(battle_data().getCurBattleType(), BATTLE_TYPE::NORMAL);
        EXPECT_EQ(peer.battleLink().port, 15011);
        EXPECT_EQ(battle_data().getSelfSideIndex(), 1);
        // Two seconds at 50 frames each must add 100 frames, which shows that the match still runs
        // and not merely that its data is unchanged.
        const int frame = match.battle().getFrameCount();
        match.playSeconds(2);
        EXPECT_GE(match.battle().getFrameCount(), frame + 100);
        EXPECT_EQ(match.battle().getPlayerObj(true).getSideIndex(), 1);
        end(2);
        EXPECT_TRUE(client.has("view_pvp_battle_result"));
        expectOKLeadsToTheMainScene();
    }
    // Back in the main scene the same announcements are taken, so it is the match under way that
    // kept them out and not their contents.
    peer.push(pto::rpc_client_start_game{.battleType = cooperation});
    peer.push(other);
    EXPECT_EQ(battle_data().getCurBattleType(), BATTLE_TYPE::COOPERATION);
    EXPECT_EQ(battle_data().serverInfo().roomId, 8);
}

TEST_F(Battle, AMatchAnnouncedBeforeTheMainSceneStartsWhenItEnters)
{
    client.show<PreScene>();
    client.run(0.3);
    peer.push(pto::rpc_client_start_game{.battleType = static_cast<int>(BATTLE_TYPE::COOPERATION)});
    peer.push(match.info);
    EXPECT_TRUE(client.isShowing<PreScene>());
    // Nothing more is pushed here. The announcement received in the earlier scene has to be kept
    // until the main scene enters and opens the wait scene.
    client.run(3);
    ASSERT_TRUE(client.isShowing<BattleWaitScene>());
    EXPECT_EQ(picture("spLoadingBg"), "bg/co_loading_bg.png");
    peer.pushPhase("connect");
    client.run(0.6);
    EXPECT_TRUE(client.isShowing<CoBattleScene>());
}

TEST_F(Battle, AMatchAnnouncedWhileThePlayerLeavesOneIsDropped)
{
    // The three ways out are the time-out of the wait, a broken connection and the result. In each
    // the dialog is still open, and until its OK is tapped the match counts as under way.
    const std::function<void()> leaving[] = {
        [&] {
            match.wait();
            client.run(15.5);
            ASSERT_EQ(client.text("textMessage"), "等待战斗开始超时");
        },
        [&] {
            match.begin();
            breakConnection();
            ASSERT_EQ(client.text("textMessage"), "与战斗服务器的连接已断开");
        },
        [&] {
            match.begin();
            end(2);
            ASSERT_TRUE(client.has("view_pvp_battle_result"));
        },
    };
    for (const auto& reachDialog : leaving) {
        SCOPED_TRACE(&reachDialog - leaving);
        reachDialog();
        const test::LogCapture log;
        peer.push(test::FakeServer::defaultMatch());
        EXPECT_TRUE(log.contains("a match is under way, function name=rpc_client_battle_info"));
        expectOKLeadsToTheMainScene();
        // Gives an announcement that was stored instead of dropped the time to start a match and
        // leave the main scene.
        client.run(1);
        EXPECT_TRUE(client.isShowing<MainScene>());
    }
}

TEST_F(Battle, AVerdictWithoutAWinnerIsDropped)
{
    match.begin();
    const test::LogCapture log;
    // No winner, one below the sides and one above them. Each comes with the mark of a concession,
    // which must not open a result by itself.
    for (const std::optional<int> win : {std::optional<int>(), std::optional(0), std::optional(3)}) {
        peer.pushPhase("battleOver", win, 1);
        client.run(0.6);
        EXPECT_FALSE(client.has("view_pvp_battle_result"));
    }
    EXPECT_TRUE(log.contains("battleOver must name side 1 or 2, not 3"));
    // The dropped verdicts have not used up the end of the match: the next one that names a side
    // still ends it.
    end(1, true);
    EXPECT_EQ(client.text("textMessage"), "对手投降，战斗结束！");
}

TEST_F(Battle, ALostGameConnectionStaysInFrontOfTheMatchUntilItLeadsToALogin)
{
    match.begin();
    // This is the link to the game server. The one to the battle server stays up, so the match
    // goes on behind the message.
    peer.gameLink().error = host::SocketError::Closed;
    client.run(0.6);
    EXPECT_THAT(client.text("textMessage"), testing::HasSubstr("重新登录"));

    // The match ends behind it and clears the pop-ups for its result; the offer comes back in front of that.
    end(1);
    client.run(0.6);
    EXPECT_THAT(client.text("textMessage"), testing::HasSubstr("重新登录"));
    client.tap("imgbtnOK", 0.6);
    EXPECT_TRUE(client.isShowing<LoginScene>());
    EXPECT_FALSE(connect_battle().isConnecting());
}

TEST_F(Battle, APhaseThatArrivesTogetherWithConnectIsNotLost)
{
    match.wait(BATTLE_TYPE::COOPERATION);
    // Queued together, both phases are waiting when the client runs next, and roundBegin arrives
    // before the change to the battle scene is over.
    for (const char* phase : {"connect", "roundBegin"})
        peer.queue(pto::rpc_client_brpc_proto{pto::BattlePhaseMessage{phase}.toText()});
    client.run(0.6);
    // A co-operative match takes touches only from roundBegin on, so touch being on proves that
    // the phase was kept.
    EXPECT_TRUE(isTouchOn());
}

TEST_F(Battle, TheRouletteStopsAtTheBossAndReportsOnce)
{
    match.begin();
    for (int boss = 101; boss <= 104; ++boss) {
        RandomBossPopLayer::open(static_cast<MONSTER_TYPE>(boss));
        // A tap outside must not close the roulette early. It takes no time, so the 138 frames
        // that follow are counted from the opening.
        client.tapAt({20, 20}, 0);
        client.run(138.0 / 60);

        std::string inFront;
        // The tile in front is the one at x = -1, and its first child carries the picture. If no
        // tile stands there, inFront stays empty and the comparison fails.
        for (int i = 1; i <= 8; ++i)
            if (const host::Node& tile = client.get(T("tile#%d", i)); tile.getPosition().x == -1)
                inFront = dynamic_cast<host::Sprite&>(*tile.getChildren().front()).getTexturePath();
        EXPECT_EQ(inFront, T("monster/%d.png", boss));
        EXPECT_THAT(takeReports(), IsEmpty());

        // One frame after the 138 the roulette is gone. The report may go out from then on, and
        // only once, even with three more seconds of play.
        client.step();
        EXPECT_FALSE(client.has("view_random_boss"));
        // The round plays on meanwhile, or the client would take the server for lost.
        match.playSeconds(3);
        EXPECT_THAT(takeReports(), ElementsAre("roundReady"));
    }
}

TEST_F(Battle, ThePanelsSendCommandsAndChangeOnlyWithTheMatch)
{
    // Here the client sits on side 2, which shows in the commands: buying sends 2200000, while the
    // emoji test on side 1 sends 1200000 for the same button.
    match.info = test::FakeServer::defaultMatch(2);
    match.info.players[1].cfg.sp = 1410;
    match.begin();
    client.tap("spbtnBuy");
    client.tap("node_operating/moru-3/ball");
    client.tap("spbtnBanEmoji");
    // Three taps but two requests: the emoji ban stays on the client. The SP below are still 1410,
    // because a command changes the match only when it comes back in a key frame.
    EXPECT_THAT(peer.takeRequests(), ElementsAre("rpc_server_brpc_cmd([2200000])", "rpc_server_brpc_cmd([2330000])"));
    EXPECT_EQ(client.text("textnumSpNum"), "1410");
    EXPECT_EQ(client.text("textnumRemainNum"), "02:00");

    const BattleCommand upgrade = BattleCommand::upgrade(2, 3);
    // Of the 1410 SP the purchase takes 10 and the two upgrades 300, which leaves 1100. The last
    // command belongs to side 1 and shows only in the opponent's panel.
    match.play({BattleCommand::buy(2), upgrade, upgrade, BattleCommand::upgrade(1, 5)});
    EXPECT_EQ(client.text("textnumSpNum"), "1100");
    EXPECT_EQ(client.text("textnumBuyCost"), "20");
    EXPECT_EQ(client.text("node_operating/moru-3"), "LV.3|400");
    EXPECT_EQ(client.text("node_opponent_info/moru-5"), "LV.2");

    match.play({upgrade, upgrade});
    match.playSeconds(1);
    EXPECT_EQ(client.text("node_operating/moru-3"), "LV.5|max");
    EXPECT_EQ(client.text("textnumRemainNum"), "01:59");
    const test::LogCapture log;
    // At the highest level the tap ends in a log line and no command is sent.
    client.tap("node_operating/moru-3/ball");
    EXPECT_TRUE(log.contains("need tell me: max_grade"));
    EXPECT_THAT(peer.takeRequests(), IsEmpty());
}

TEST_F(Battle, ThePriceUnderTheBuyButtonIsTheNextOneAsSoonAsAPurchaseIsMade)
{
    // The first moru costs 10 SP, and each one bought raises the price by 10.
    const struct {
        // Four purchases cost 10 + 20 + 30 + 40 = 100. With 25 SP the first leaves 15, the second
        // is refused and the price stays at 20. On a full board fifteen cost 1200 of the 2000 SP,
        // and the sixteenth is refused for want of room, so the price stays at 160.
        const char* what;
        BATTLE_TYPE type;
        std::int64_t sp;
        std::size_t purchases;
        const char* shownSp;
        const char* price;
        // True where the SP left are below the next price, as with 15 against 20; the price is
        // then not drawn in white.
        bool isTooDear;
    } cases[] = {
        {"one purchase", BATTLE_TYPE::NORMAL, 100, 1, "90", "20", false},
        {"four in one key frame", BATTLE_TYPE::NORMAL, 100, 4, "0", "50", true},
        {"four in one key frame of a co-operative match", BATTLE_TYPE::COOPERATION, 100, 4, "0", "50", true},
        {"a second that the SP cannot pay", BATTLE_TYPE::NORMAL, 25, 2, "15", "20", true},
        {"one that the SP cannot pay", BATTLE_TYPE::NORMAL, 5, 1, "5", "10", true},
        {"a sixteenth on a full board", BATTLE_TYPE::NORMAL, 2000, 16, "800", "160", false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        match.info = test::FakeServer::defaultMatch();
        match.info.players[0].cfg.sp = each.sp;
        match.begin(each.type);
        // All purchases come in one key frame, so the price has to follow the last one that
        // succeeded and not just the first.
        match.play(CommandList(each.purchases, BattleCommand::buy(1)));
        EXPECT_EQ(client.text("textnumSpNum"), each.shownSp);
        EXPECT_EQ(client.text("textnumBuyCost"), each.price);
        const host::Color priceColor = dynamic_cast<host::Label&>(client.get("textnumBuyCost")).getTextColor();
        EXPECT_EQ(priceColor == gColor::WHITE, !each.isTooDear);
        end(2);
        expectOKLeadsToTheMainScene();
    }
}

TEST_F(Battle, EveryLevelHasAnIcon)
{
    match.info.players[0].baseInfo.grade = 12;
    // The picture stops at 20 while the text still gives the real level, 37.
    match.info.players[1].baseInfo.grade = 37;
    match.begin();
    EXPECT_EQ(picture("mySimpleInfo/spLevel"), "sprite/icon_lv/12.png");
    EXPECT_EQ(picture("opponentSimpleInfo/spLevel"), "sprite/icon_lv/20.png");
    EXPECT_EQ(client.text("opponentSimpleInfo"), "37|rival");
}

TEST_F(Battle, ADuelPausesForTheBossAndForTheNextRoulette)
{
    // Three seconds are 150 frames. Playing for four shows that the match stops there although key
    // frames keep coming.
    match.info.settings.oneRoundTime = 3;
    for (auto& player : match.info.players)
        player.cfg.hp = 100;
    match.begin();
    // The round is already running, and one more roundBegin must not lengthen it: the pause still
    // comes at frame 150.
    peer.pushPhase("roundBegin");
    match.playSeconds(4);
    EXPECT_EQ(match.battle().getFrameCount(), 150);
    EXPECT_TRUE(client.has("textBossCome"));
    EXPECT_FALSE(isTouchOn());
    client.run(2);
    EXPECT_THAT(takeReports(), ElementsAre("bossReady", "bossReady"));

    peer.pushPhase("bossBegin");
    EXPECT_TRUE(isTouchOn());
    match.playUntil([&] { return match.battle().getRoundNum() == 2; });
    EXPECT_FALSE(client.has("textRemainTime") && client.has("textBossCome"));
    EXPECT_FALSE(isTouchOn());
    EXPECT_THAT(takeReports(), ElementsAre("bossOver"));

    peer.pushPhase("bossOver");
    const int frame = match.battle().getFrameCount();
    // Longer than the roulette, so roundReady goes out, but the battle stands still until the
    // server answers with roundBegin.
    match.playSeconds(2.5);
    EXPECT_EQ(match.battle().getFrameCount(), frame);
    EXPECT_THAT(takeReports(), ElementsAre("roundReady"));

    peer.pushPhase("roundBegin");
    client.run(1);
    EXPECT_TRUE(client.has("textRemainTime"));
    EXPECT_FALSE(client.has("textBossCome"));
}

TEST_F(Battle, LostLivesShowAndTheLastIsReported)
{
    // Four lives are more than the three icons can show, so the opponent's row is still full when
    // the client has lost its first life. The client's hearts go out from the left, the opponent's
    // from the right.
    match.info.players[1].cfg.hp = 4;
    match.begin();
    match.playUntil([&] { return match.battle().getPlayerObj(true).getHp() == 2; });
    EXPECT_EQ(lives("nodeSelfHp"), "-++");
    EXPECT_EQ(lives("nodeOpponentHp"), "+++");
    EXPECT_GT(client.get("tipColorLayer").getOpacity(), 0);

    match.playUntil([&] { return match.battle().isBattleOver(); });
    EXPECT_EQ(lives("nodeSelfHp"), "---");
    EXPECT_EQ(lives("nodeOpponentHp"), "++-");
    // The reports are read directly because takeReports keeps only the action, and here the
    // reported winner matters too.
    const auto reports = peer.sent<pto::rpc_server_brpc_proto>();
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(pto::BattlePhaseMessage::parse(reports[0].text).win, 2);
    EXPECT_FALSE(isTouchOn());
}

TEST_F(Battle, ACooperativeMatchRunsAtOnceAndTakesTouchesFromEachRoundBegin)
{
    for (auto& player : match.info.players)
        player.cfg.sp = 1000;
    // Only entered, not begun: no roundBegin has been sent, yet the battle advances, unlike a
    // duel. Touches do wait for that phase, in each round anew.
    match.enter(BATTLE_TYPE::COOPERATION);
    EXPECT_EQ(client.text("textnumSpNum"), "1000");
    for (int i = 0; i < 10; ++i)
        match.play({BattleCommand::buy(1), BattleCommand::buy(2)});
    EXPECT_GE(match.battle().getFrameCount(), 50);
    EXPECT_FALSE(isTouchOn());
    peer.pushPhase("roundBegin");
    EXPECT_TRUE(isTouchOn());

    match.playUntil([&] { return client.text("textnumRoundNum") == "2"; });
    EXPECT_FALSE(isTouchOn());
    peer.pushPhase("bossOver");
    // In a duel bossOver brings the next roulette; a co-operative match has to go on without one.
    EXPECT_FALSE(client.has("view_random_boss"));
    EXPECT_THAT(takeReports(), ElementsAre("bossOver"));
}

TEST_F(Battle, AnEmojiPlaysLocallyAndLeavesTheBoardInReach)
{
    match.begin();
    client.tap("spbtnEmoji");
    client.tap("spEmojiIcon1");
    // With no emoji to use, the tap must neither play one nor close the choice, so a tap outside
    // closes it next.
    EXPECT_TRUE(client.has("view_emoji_send")) << "no emoji is usable yet";
    client.tapAt({20, 1500}, 0.6);
    EXPECT_EQ(BasePopLayer::getCurPopLayerNum(), 0);

    peer.push(pto::rpc_client_emoji_info{{1}});
    client.tap("spbtnEmoji");
    client.tap("spEmojiIcon2", 0.6);
    EXPECT_TRUE(client.has("view_emoji_play_self"));
    client.tap("spbtnBuy");
    // The purchase gets through while the emoji is still playing, and it is the only request, so
    // the emoji itself was not sent to the server.
    EXPECT_THAT(peer.takeRequests(), ElementsAre("rpc_server_brpc_cmd([1200000])"));
    client.run(1.7);
    EXPECT_EQ(BasePopLayer::getCurPopLayerNum(), 0);
}

TEST_F(Battle, WhateverIsOpenAConcessionReachesTheResult)
{
    // The verdict arrives while the battle scene is still coming in, during the roulette, and with
    // a pop-up open, half open or half closed.
    const std::function<void()> situations[] = {
        [&] {
            match.wait();
            peer.pushPhase("connect");
            client.step();
        },
        [&] { match.enter(); },
        [&] {
            match.begin();
            client.tap("spbtnGiveUp");
        },
        [&] {
            match.begin();
            // At 0.05 s the dialog is still on its way in, and in the next case still on its way
            // out.
            client.tap("spbtnGiveUp", 0.05);
        },
        [&] {
            match.begin();
            client.tap("spbtnGiveUp");
            client.tap("imgbtnCancel", 0.05);
        },
        [&] {
            match.begin();
            client.tap("spbtnEmoji");
        },
    };
    for (const auto& setUp : situations) {
        SCOPED_TRACE(&setUp - situations);
        setUp();
        end(1, true);
        client.run(0.6);
        client.tapAt({20, 20});
        // One layer means that whatever was open has been cleared away and that the tap outside
        // did not close the message.
        EXPECT_EQ(BasePopLayer::getCurPopLayerNum(), 1);
        EXPECT_EQ(client.text("textMessage"), "对手投降，战斗结束！");
        // Three OK buttons follow each other: that of the message, that of the first result page
        // and that of the winner's second page, which leads to the main scene.
        client.tap("imgbtnOK");
        client.tap("view_pvp_battle_result/imgbtnOK", 0.6);
        expectOKLeadsToTheMainScene();
    }
}

TEST_F(Battle, TheWinnerGetsASecondPageAndNothingDisturbsTheResult)
{
    match.begin();
    end(1);
    // Late phases, a second verdict and a broken connection all come after the result is open.
    // None may add a pop-up or replace the result.
    for (const char* phase : {"roundBegin", "bossOver", "bossBegin"})
        peer.pushPhase(phase);
    end(1, true);
    breakConnection();
    EXPECT_EQ(BasePopLayer::getCurPopLayerNum(), 1);
    EXPECT_TRUE(client.has("nodeSelf/'胜利'"));
    EXPECT_EQ(client.text("nodeOpponent/textPlayerName"), "rival");
    EXPECT_EQ(client.text("nodeOpponent/textnumHonorScore"), "300");

    // The second tap falls into the slide and restarts it. Counted from that tap, the new page is
    // not there after 0.4 s but is after 0.6 s; counted from the first, it would have come by
    // then.
    client.tap("imgbtnOK", 0.2);
    client.tap("imgbtnOK", 0.4);
    EXPECT_FALSE(client.has("imgTotalBg")) << "the second tap starts the slide again";
    client.run(0.2);
    EXPECT_TRUE(client.has("imgTotalBg"));
    EXPECT_FALSE(client.has("nodeOpponent"));
    EXPECT_NEAR(client.get("nodeSelf").getPosition().y, 1100, 1e-6);
    expectOKLeadsToTheMainScene();
}

} // namespace
} // namespace moru
