/// Whole matches between two real clients, each in a process of its own, played by touch against moru_devserver.
#include "e2e/touch_player.h"
#include "replay/trace.h"
#include "support/child_process.h"
#include "support/dev_server_process.h"

#include <gmock/gmock.h>

#include <set>
#include <thread>

namespace moru::test {
namespace {

using testing::HasSubstr;

/// A phone that draws every frame, and one that manages every other. A client takes one key frame a drawn frame, so
/// the server's --speed must leave the slow one room to catch up: it sends ten key frames a second times the speed.
constexpr double QUICK = 1.0 / 60;
// At --speed 2 the server sends 20 key frames a second. This phone can take 30, so it gains 10 a
// second on a backlog; at --speed 3 it would gain none.
constexpr double SLOW = 1.0 / 30;

// Runs one server and two players. A test starts the server, gives each account a script, and
// waits for the processes to end; only then does it compare what they left behind. Players report
// through their exit codes and the note board, since they share no memory with the test. The match
// file saved by the server is replayed here as the reference for both traces.
class Matches : public testing::Test {
protected:
    void startServer(std::vector<std::string> options)
    {
        // Nobody plays the practice partner here.
        options.insert(options.end(), {"--no-notices", "--partner-delay", "600"});
        server.emplace(options);
    }

    void play(const std::string& account, double drawSeconds, std::function<void(TouchPlayer&)> script)
    {
        // The account, the pace and the script are copied into the closure, so they outlive this
        // call. The result of the lambda is what wait() reports later, with 0 for success.
        players.push_back(std::make_unique<ChildProcess>(
            [=, this] { return playInOwnProcess(account, drawSeconds, notes, script); }));
    }

    void expectAllPlayedTheirPart()
    {
        // An expectation, not an assertion: the second player is still waited for when the first
        // has failed.
        for (const auto& player : players)
            EXPECT_EQ(player->wait(), 0) << "a player failed, see its message above";
    }

    std::string awaitNote(const std::string& name)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
        // An empty note ends the wait too, since only its presence counts. After two minutes the
        // test fails with the name of the note instead of hanging.
        while (std::chrono::steady_clock::now() < deadline) {
            if (auto text = notes.read(name))
                return *text;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        throw std::runtime_error("no note " + name);
    }

    /// Every key frame of the match, replayed without a screen.
    static std::vector<std::string> replayKeyFrames(const MatchFile& match)
    {
        // Element i of the result belongs to key frame i + 1 of the replay. The frames between key
        // frames are played but leave no line.
        const auto battle = BattleManager::create(match.info, match.keyFrames);
        std::vector<std::string> lines;
        while (replayFrame(*battle, match.maxFrames))
            if (isKeyFrame(battle->getFrameCount(), match.info.settings.keyFrameInterval))
                lines.push_back(getStateLine(*battle));
        return lines;
    }

    /// Each player's trace of its n-th match agrees, key frame by key frame, with the headless replay of room `room`.
    /// A match that ended by agreement was played to its last key frame by both.
    void expectInStep(int room, int nth, bool isPlayedOut)
    {
        // Rooms are numbered in the order of the matches on this server, so the third match of a
        // test is room 3.
        const MatchFile match = MatchFile::load(server->matchFile(room));
        const std::vector<std::string> replay = replayKeyFrames(match);
        for (const std::string account : {"first", "second"}) {
            SCOPED_TRACE(account);
            const std::vector<std::string> trace = notes.readLines(T("%s.trace-%d", account, nth));
            ASSERT_FALSE(trace.empty()) << "no key frame was played";
            // A player may have stopped early, but cannot have played more than was recorded. This
            // check also keeps the index into the replay below within its range.
            ASSERT_LE(trace.size(), replay.size());
            if (isPlayedOut) {
                EXPECT_EQ(trace.size(), replay.size());
            }
            // The comparison stops at the end of the shorter list. As the trace is no longer than
            // the replay, reaching its end means that all of it matched.
            const auto [differs, _] = std::ranges::mismatch(trace, replay);
            // The message is only built on failure, so `differs` is not dereferenced when it is
            // the end of the trace.
            EXPECT_EQ(differs, trace.end())
                << "first out of step at key frame " << (differs - trace.begin()) + 1 << ":\n  shown:  " << *differs
                << "\n  replay: " << replay[differs - trace.begin()];
        }
    }

    /// Both sides bought, merged and upgraded by touch.
    static void expectEveryKindOfTouch(const MatchFile& match)
    {
        // A set, because it matters only whether a side used an action, not how often.
        std::set<std::pair<int, CMD_ACTION>> kinds;
        // The division rounds down, so one is added to reach commands filed under the last,
        // incomplete interval: 95 frames at an interval of 10 give 10, and the loop looks at 0 to
        // 10. A key frame without commands yields null and is passed over.
        const int keyFrames = match.maxFrames / match.info.settings.keyFrameInterval + 1;
        for (int keyFrame = 0; keyFrame <= keyFrames; ++keyFrame)
            if (const CommandList* commands = match.keyFrames.find(keyFrame))
                for (const BattleCommand& command : *commands)
                    kinds.emplace(command.sideIndex, command.action);
        for (const int side : SIDES)
            for (const CMD_ACTION action : {CMD_ACTION::BUY, CMD_ACTION::MOVE, CMD_ACTION::UPGRADE})
                EXPECT_TRUE(kinds.contains({side, action}))
                    << "side " << side << " never sent action " << static_cast<int>(action);
    }

    // The order of these members matters. The note board needs the path of the folder when it is
    // built, and destruction runs backwards: players first, then the server, and the folder last.
    TempDir folder;
    NoteBoard notes{folder.path()};
    std::optional<DevServerProcess> server;
    std::vector<std::unique_ptr<ChildProcess>> players;
};

/// Both search a duel at about the same time, play it by touch to the result and return to the main scene.
void duelToTheEnd(TouchPlayer& player)
{
    player.searchDuel();
    player.waitForBattle();
    // The round alone would not do, as the test later looks for all three kinds of touch from both
    // sides.
    player.playUntil([&] { return player.battle().getRoundNum() >= 2 && player.hasPlayedEveryTouch(); },
                     "the second round");
    player.playToTheEnd();
    player.leaveResult();
}

TEST_F(Matches, ADuelGoesThroughTheBossAndASecondRoundInStepWhileOnePlayerLags)
{
    // The two handicaps fall on different players: the first has the lag, the second draws slowly.
    startServer({"--lag", "first", "--round-seconds", "16", "--speed", "2", "--start-sp", "3000"});
    play("first", QUICK, duelToTheEnd);
    play("second", SLOW, duelToTheEnd);
    expectAllPlayedTheirPart();

    expectInStep(1, 1, true);
    const MatchFile match = MatchFile::load(server->matchFile(1));
    expectEveryKindOfTouch(match);
    const auto replay = BattleManager::create(match.info, match.keyFrames);
    // The condition does the work: it plays the battle on until nothing is left, so that its final
    // state can be asked for.
    while (replayFrame(*replay, match.maxFrames)) {
    }
    EXPECT_GE(replay->getRoundNum(), 2);
    EXPECT_TRUE(replay->getLosingSide().has_value());
    // One side wins and the other loses. Two missing notes would be equal and fail here as well.
    EXPECT_NE(notes.read("first.win-1"), notes.read("second.win-1"));
}

/// Both play until the third wave and until each has bought, merged and upgraded, then leave the board to the monsters.
void playWavesTogether(TouchPlayer& player, const std::string& mate)
{
    player.waitForBattle();
    player.playUntil([&] { return player.battle().getRoundNum() >= 3 && player.hasPlayedEveryTouch(); },
                     "the third wave");
    // Neither stops playing until the other is ready too. Otherwise the monsters could end the
    // match before the slower player has used every touch.
    player.note("ready", "");
    player.playUntil([&] { return player.hasNote(mate + ".ready"); }, "the other player");
    player.waitForTheEnd();
    player.leaveResult();
}

TEST_F(Matches, FriendsPlayACooperativeMatchOverSeveralWaves)
{
    startServer({"--lag", "second", "--speed", "2", "--start-hp", "1"});
    play("first", SLOW, [](TouchPlayer& host) {
        // The room code exists only once the host has made the room, so it travels by note. The
        // guest reads it under the host's account name, as "first.code".
        host.note("code", std::to_string(host.createFriendRoom(BATTLE_TYPE::COOPERATION)));
        playWavesTogether(host, "second");
    });
    play("second", QUICK, [](TouchPlayer& guest) {
        guest.joinFriendRoom(BATTLE_TYPE::COOPERATION, std::stoi(guest.awaitNote("first.code")));
        playWavesTogether(guest, "first");
    });
    expectAllPlayedTheirPart();

    expectInStep(1, 1, true);
    const MatchFile match = MatchFile::load(server->matchFile(1));
    EXPECT_EQ(match.info.battleType, BATTLE_TYPE::COOPERATION);
    expectEveryKindOfTouch(match);
    const auto replay = BattleManager::create(match.info, match.keyFrames);
    while (replayFrame(*replay, match.maxFrames)) {
    }
    EXPECT_GE(replay->getRoundNum(), 3);
}

TEST_F(Matches, ThreeMatchesInARowStartCleanWhoeverConcedes)
{
    // The first player concedes match 1, the second player matches 2 and 3. Each script has to go
    // through the matches in the same order, because the two search for each other anew every
    // time.
    startServer({"--round-seconds", "30"});
    const auto playAWhile = [](TouchPlayer& player) {
        player.searchDuel();
        player.waitForBattle();
        player.playUntil([&] { return player.battle().getFrameCount() >= 150; }, "a few seconds");
    };
    const auto playToTheEnd = [](TouchPlayer& player) {
        player.searchDuel();
        player.waitForBattle();
        player.playToTheEnd();
    };
    // This first count, taken before any match, is the baseline for the later ones. The scripts
    // refer to the two lambdas above, which stay in scope until both processes have been waited
    // for.
    play("first", QUICK, [&](TouchPlayer& player) {
        player.countLeftovers();
        playAWhile(player);
        player.concede();
        player.leaveResult();
        player.countLeftovers();

        // The opponent concedes while this player is thinking of it.
        playAWhile(player);
        // Opens the question but leaves it unanswered. The second player waits for the note before
        // conceding, so the result arrives while the question is up.
        player.tap("spbtnGiveUp");
        player.note("doubting", "");
        player.leaveResult();
        player.countLeftovers();

        playToTheEnd(player);
        player.leaveResult();
        player.countLeftovers();
    });
    play("second", SLOW, [&](TouchPlayer& player) {
        player.countLeftovers();
        playToTheEnd(player);
        player.leaveResult();
        player.countLeftovers();

        playAWhile(player);
        player.awaitNote("first.doubting");
        player.concede();
        player.leaveResult();
        player.countLeftovers();

        playAWhile(player);
        player.concede();
        player.leaveResult();
        player.countLeftovers();
    });
    expectAllPlayedTheirPart();

    // A concession can cut a trace short of the replay, so only agreement up to its end is asked
    // for.
    for (int nth = 1; nth <= 3; ++nth)
        expectInStep(nth, nth, false);
    EXPECT_EQ(notes.read("first.win-1"), "0");
    EXPECT_EQ(notes.read("second.message-1"), "对手投降，战斗结束！");
    EXPECT_EQ(notes.read("first.message-2"), "对手投降，战斗结束！");
    EXPECT_EQ(notes.read("first.win-2"), "1");
    for (const std::string account : {"first", "second"}) {
        SCOPED_TRACE(account);
        const auto leftovers = [&](int nth) { return notes.read(T("%s.leftovers-%d", account, nth)); };
        // Without this check, missing counts would compare equal to a missing baseline and pass.
        ASSERT_TRUE(leftovers(0));
        for (int nth = 1; nth <= 3; ++nth)
            EXPECT_EQ(leftovers(nth), leftovers(0)) << "after match " << nth;
    }
}

TEST_F(Matches, AServerThatDiesInMidMatchLeavesAMessageThatLeadsHome)
{
    startServer({"--round-seconds", "30"});
    const auto playUntilStopped = [](TouchPlayer& player) {
        player.searchDuel();
        player.waitForBattle();
        player.playUntil([&] { return player.battle().getFrameCount() >= 100; }, "a few seconds");
        player.note("playing", "");
        player.playToTheEnd();
        player.leaveResult();
    };
    play("first", QUICK, playUntilStopped);
    play("second", SLOW, playUntilStopped);
    // The server may be killed only when both are in the battle; earlier, a player could still be
    // searching.
    awaitNote("first.playing");
    awaitNote("second.playing");
    server->kill();
    expectAllPlayedTheirPart();

    for (const std::string account : {"first", "second"}) {
        // A missing note becomes an empty text, which fails the match with a readable message.
        EXPECT_THAT(notes.read(account + ".message-1").value_or(""), HasSubstr("战斗服务器")) << account;
        // No result was reached, so neither player may have noted a win or a loss.
        EXPECT_FALSE(notes.read(account + ".win-1")) << account;
    }
}

} // namespace
} // namespace moru::test
