/// Whole matches over real sockets, against a server whose clock the test moves.
#include "devserver/dev_server.h"
#include "devserver/scripted_player.h"
#include "module/network/pto_requests.h"
#include "replay/trace.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"
#include "support/wait_for.h"

#include <gmock/gmock.h>

#include <list>

namespace moru {
namespace {

using namespace std::chrono_literals;
using test::ScriptedPlayer;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;

constexpr int DUEL = 1;
constexpr int COOPERATION = 2;
constexpr int ARENA = 3;

// Runs the server and its players in one thread. step() moves the clock, polls the server and then
// lets each player act, so a test controls how much match time passes and does not wait for it in
// real time.
class Matches : public testing::Test {
protected:
    // Compares in both directions: an error that was expected but not logged fails the test as
    // well.
    void TearDown() override { EXPECT_EQ(log.contains("[VEK_ERROR]"), isErrorExpected); }

    ScriptedPlayer& logIn(const std::string& account)
    {
        // The server starts with the first login, so a test has to set its options before that. It
        // must also exist before the first player, who reads his keys from the server's key
        // folder.
        if (!server)
            server.emplace(options);
        ScriptedPlayer& player = players.emplace_back(folder.path(), server->port(), account);
        runUntil([&] { return player.last<pto::rpc_client_enter_scene>(); });
        return player;
    }

    void step()
    {
        // The clock stands still during a handshake, which takes real time over the sockets.
        // Otherwise match time would run on while a player is still on his way in.
        if (std::ranges::none_of(players, &ScriptedPlayer::isConnecting))
            now += 20ms;
        server->poll(now);
        for (ScriptedPlayer& player : players)
            player.step();
    }

    void runUntil(const auto& condition)
    {
        // Up to ten steps for each round of waiting, with the condition checked before every step,
        // so that no step is taken after it holds.
        const auto steps = [&] {
            for (int i = 0; i < 10 && !condition(); ++i)
                step();
        };
        if (!test::waitFor(condition, steps))
            throw std::runtime_error("the match is stuck");
    }

    void runFor(devserver::Time duration)
    {
        // Measured on the match clock: 1s is 50 steps of 20 ms, plus those in which a handshake
        // keeps the clock still.
        const auto end = now + duration;
        runUntil([&] { return now >= end; });
    }

    /// Until every player has the result, and the profile that follows it.
    void playOut()
    {
        runUntil([&] { return std::ranges::all_of(players, [](auto& player) { return player.result.has_value(); }); });
        runFor(1s);
    }

    /// Side 1 and side 2 of a duel that is under way.
    std::pair<ScriptedPlayer&, ScriptedPlayer&> startDuel()
    {
        ScriptedPlayer& first = logIn("first");
        ScriptedPlayer& second = logIn("second");
        // The first player has been searching for a second when the other one starts, which makes
        // him side 1.
        first.send(pto::rpc_server_start_game{DUEL});
        runFor(1s);
        second.send(pto::rpc_server_start_game{DUEL});
        // The first key frame shows that the battle is running, so callers may report or send
        // commands at once.
        runUntil([&] { return first.keyFrames().keyFrameCount() > 0; });
        return {first, second};
    }

    // Plays the recorded match once more and expects every player's own simulation to end in the
    // same state. It reads the file of room 1, so it suits only the first match of a server, and
    // it needs playOut() first, because the results must be there.
    void expectAllInStepWithTheMatchFile()
    {
        const MatchFile file = MatchFile::load(folder.path() / "match-1.json");
        const auto replay = BattleManager::create(file.info, file.keyFrames);
        // The loop has no body: each call advances the replay until it reports that there is
        // nothing left to do.
        while (replayFrame(*replay, file.maxFrames)) {
        }
        ASSERT_TRUE(replay->isBattleOver());
        for (const ScriptedPlayer& player : players) {
            EXPECT_EQ(getStateLine(*player.battle()), getStateLine(*replay));
            EXPECT_EQ(player.result->win, OPPONENT_SIDE(replay->getLosingSide().value()));
            EXPECT_EQ(player.result->concede, 0);
            // Nobody received a key frame while his battle stood still for the roulette or the
            // entry of the boss.
            EXPECT_EQ(player.keyFramesDuringPauses, 0);
        }
    }

    static pto::UserProp profile(const ScriptedPlayer& player)
    {
        return player.last<pto::rpc_client_user_prop>()->prop;
    }

    test::LogCapture log;
    bool isErrorExpected = false;
    test::TempDir folder;
    // Port 0 lets the system pick a free one, which players get from server->port(). The temporary
    // folder serves both for the keys and for the match files.
    devserver::Options options{
        .port = 0, .keyFolder = folder.path(), .seed = 67, .roundSeconds = 20, .matchFolder = folder.path()};
    std::optional<devserver::DevServer> server;
    // A list, because tests keep references to players while others log in, and because the
    // callbacks of a player hold his address. Only clear() ends those references.
    std::list<ScriptedPlayer> players;
    devserver::Time now{};
};

TEST_F(Matches, ADuelGoesThroughItsPhasesInStepWhileOnePlayerLags)
{
    options.laggingAccount = "second";
    options.startSp = 3000;
    const auto [first, second] = startDuel();
    // Both accounts start with the same honour, so one figure serves for winner and loser.
    const int honor = profile(first).honor.value();
    playOut();

    expectAllInStepWithTheMatchFile();
    const int rounds = first.battle()->getRoundNum();
    // At least two rounds, or the pattern below would have no complete boss cycle to match.
    ASSERT_GE(rounds, 2);
    for (const ScriptedPlayer& player : players) {
        // A match of two rounds may read connect, roundBegin, bossBegin, bossOver, roundBegin,
        // battleOver. The last round can end before its boss or during the fight with it, so
        // bossBegin is optional there and bossOver does not occur.
        EXPECT_THAT(testing::PrintToString(player.phases),
                    testing::MatchesRegex(R"(\{ "connect", ("roundBegin", "bossBegin", "bossOver", )+)"
                                          R"("roundBegin", ("bossBegin", )?"battleOver" \})"));
        // The roulette opens once a round; round 1 is entry 0.
        for (int round = 1; round <= rounds; ++round)
            EXPECT_EQ(player.rouletteRounds.at(round - 1), round) << "the roulette shows the boss of the wrong round";
        const bool isWinner = player.result->win == player.battle()->getInfo().selfIndex;
        EXPECT_EQ(profile(player).honor, honor + (isWinner ? 30 : -15));
    }
}

TEST_F(Matches, FriendsPlayWavesTogetherWithoutAPause)
{
    options.laggingAccount = "guest";
    ScriptedPlayer& host = logIn("host");
    ScriptedPlayer& guest = logIn("guest");
    host.send(pto::rpc_server_create_friend_room{COOPERATION});
    runFor(10s);
    ASSERT_FALSE(host.battle()) << "the practice partner joins no friend room";
    const int code = host.last<pto::rpc_client_create_friend_room>()->roomCode;
    // One request has a wrong code, the other the right code for the wrong kind of match. Both
    // must be refused and leave the room open for the proper request below.
    for (const pto::rpc_server_join_friend_room wrong :
         {pto::rpc_server_join_friend_room{COOPERATION, code + 1}, {DUEL, code}}) {
        guest.send(wrong);
        runFor(1s);
        EXPECT_NE(guest.last<pto::rpc_client_join_friend_room>()->result, 0);
    }
    guest.send(pto::rpc_server_join_friend_room{COOPERATION, code});
    playOut();

    expectAllInStepWithTheMatchFile();
    const int waves = host.battle()->getRoundNum();
    EXPECT_GE(waves, 3);
    EXPECT_EQ(std::ranges::count(host.phases, "roundBegin"), waves) << "each gives the player the board back";
    // Counted in steps: 25 are half a second of match time and 50 a full second. The host must not
    // notice that his friend lags.
    EXPECT_LT(host.longestSilence, 25);
    EXPECT_GT(guest.longestSilence, 50);
    EXPECT_EQ(host.last<pto::rpc_client_battle_cooperate_info>()->playsLeft, 4);
    EXPECT_THAT(log.lines(), Contains(EndsWith(T("room 1: the co-operative match ends in wave %d", waves))));
}

// Both cases run on the same server, which is why the second match is played in room 2. The guest
// joins second and is side 2, so his concession gives side 1 the win in a duel and ends a
// co-operative match for both.
TEST_F(Matches, TheLogSaysHowAMatchEndedInTheTermsOfItsKind)
{
    const struct {
        int type;
        const char* line;
    } cases[] = {
        {DUEL, "room 1: side 1 wins in round 1 by concession"},
        {COOPERATION, "room 2: the co-operative match ends in wave 1 as side 2 leaves"},
    };
    for (const auto& [type, line] : cases) {
        ScriptedPlayer& host = logIn("host");
        ScriptedPlayer& guest = logIn("guest");
        host.send(pto::rpc_server_create_friend_room{type});
        runFor(1s);
        guest.send(pto::rpc_server_join_friend_room{type, host.last<pto::rpc_client_create_friend_room>()->roomCode});
        runUntil([&] { return guest.keyFrames().keyFrameCount() > 0; });
        guest.report({"concede"});
        runUntil([&] { return host.result.has_value(); });
        EXPECT_THAT(log.lines(), Contains(EndsWith(line)));
        players.clear();
    }
}

TEST_F(Matches, ThePracticePartnerJoinsASearchThatGoesOnAndBeatsAnIdlePlayer)
{
    options.speed = 4;
    ScriptedPlayer& player = logIn("alone");
    player.isIdle = true;
    player.send(pto::rpc_server_start_game{DUEL});
    // The search is called off after two seconds. The five that follow show that the practice
    // partner does not join a cancelled search.
    runFor(2s);
    player.send(pto::rpc_server_cancel_game{DUEL});
    runFor(5s);
    ASSERT_FALSE(player.battle());

    player.send(pto::rpc_server_start_game{DUEL});
    playOut();
    expectAllInStepWithTheMatchFile();
    EXPECT_EQ(player.result->win, SIDE::SECOND);
    // The partner takes side 2 and loses no health, as the idle player never makes a move.
    EXPECT_EQ(player.battle()->getBoard(SIDE::SECOND).getHp(), options.startHp);
}

TEST_F(Matches, AnArenaRunGoesFromTheTicketToItsEnd)
{
    ScriptedPlayer& player = logIn("gladiator");
    ScriptedPlayer& rival = logIn("rival");
    // Reads the newest arena message at each call, so it reflects the latest answer.
    const auto run = [&] { return player.last<pto::rpc_client_battle_arena_info>().value(); };
    const auto ask = [&](ScriptedPlayer& who, auto request) {
        who.send(request);
        runFor(1s);
    };
    ask(player, pto::rpc_server_start_game{ARENA});
    EXPECT_NE(player.last<pto::rpc_client_start_game>()->result, 0) << "no ticket";

    for (ScriptedPlayer& who : players) {
        ask(who, pto::rpc_server_battle_arena_buy_ticket{});
        // Each pick takes the third card of the newest offer. The second that ask() waits brings
        // the next offer, without which the following pick would choose from the old one.
        for (int pick = 0; pick < 5; ++pick)
            ask(who, pto::rpc_server_battle_arena_select_ball{
                         who.last<pto::rpc_client_battle_arena_select_ball>()->choices.at(2)});
    }
    EXPECT_EQ(run().state, 2);

    // The player wins the first and third match and loses the others: two wins and three defeats,
    // which ends the run.
    for (ScriptedPlayer* loser : {&rival, &player, &rival, &player, &player}) {
        ask(player, pto::rpc_server_start_game{ARENA});
        ask(rival, pto::rpc_server_start_game{ARENA});
        loser->report({"concede"});
        // This relies on the second that ask() has waited: the new match has cleared the old
        // result by then. Otherwise playOut() would be content with the result of the match
        // before.
        playOut();
    }
    // Cards are counted from 1 in the battle and from 0 in the message, so 5 and 4 are the same
    // card.
    EXPECT_EQ(player.battle()->getPlayerObj(true).getMoruTemplateByIndex(5)->getType(), run().balls.at(4));
    EXPECT_EQ(std::tuple(run().state, run().win, run().lose), std::tuple(3, 2, 3));

    const auto reward = [&] { return player.last<pto::rpc_client_common_reward>()->rewards; };
    ask(player, pto::rpc_server_battle_arena_get_reward{1});
    EXPECT_THAT(reward(), ElementsAre(testing::FieldsAre(1, 100)));
    // Quitting pays out what has not been claimed yet, and does not pay the reward above a second
    // time.
    ask(player, pto::rpc_server_battle_arena_quit{});
    EXPECT_THAT(reward(), ElementsAre(testing::FieldsAre(2, 20))) << "what was earned and not claimed";
    EXPECT_EQ(run().state, 0);
}

TEST_F(Matches, ACommandForTheOtherSideIsDropped)
{
    const auto [first, second] = startDuel();
    // Neither player makes moves of his own, so only the commands sent here can change the costs.
    first.isIdle = second.isIdle = true;
    // The 0 would hide the commands behind it from the simulation.
    first.sendToBattle(pto::rpc_server_brpc_cmd{{2200000, 0, 1200000}});
    runFor(2s);
    // Read from the opponent's simulation, which knows only what the server passed on. Side 1 went
    // up to 20, while side 2 stays at 10.
    EXPECT_EQ(second.battle()->getBoard(SIDE::FIRST).getByQXCost(), 20);
    EXPECT_EQ(second.battle()->getBoard(SIDE::SECOND).getByQXCost(), 10);
}

TEST_F(Matches, WhoeverGivesUpDropsOutOrClaimsAFalseWinLoses)
{
    // These ways out include ones that the log records as errors, and TearDown() then insists on
    // finding one.
    isErrorExpected = true;
    const std::pair<const char*, std::function<void(ScriptedPlayer&)>> ways[] = {
        {"concession", [](ScriptedPlayer& player) { player.report({"concede"}); }},
        {"cut connection", [](ScriptedPlayer& player) { player.cutBattleConnection(); }},
        {"false win",
         [](ScriptedPlayer& player) {
             player.report({"battleOver", SIDE::FIRST});
         }},
        {"second login", [this](ScriptedPlayer&) { logIn("first"); }},
    };
    for (const auto& [name, leave] : ways) {
        // Every way gets a new duel on the same server. The one who stays must be told that he won
        // and that the other gave up, whichever way it was.
        const auto duel = startDuel();
        leave(duel.first);
        runUntil([&] { return duel.second.result.has_value(); });
        EXPECT_EQ(duel.second.result->win, SIDE::SECOND) << name;
        EXPECT_EQ(duel.second.result->concede, 1) << name;
        players.clear();
    }
}

TEST_F(Matches, ABattleLoginMustFitTheRoom)
{
    // Each field of the battle login is raised by one in turn while the other two stay right, so
    // each has to be checked by itself.
    const auto fields = {&pto::BattleLogin::uid, &pto::BattleLogin::roomId, &pto::BattleLogin::randomSeed};
    for (const auto field : fields) {
        ScriptedPlayer& player = logIn("forger");
        player.forgeLogin = [field](pto::BattleLogin& login) { ++(login.*field); };
        player.send(pto::rpc_server_start_game{DUEL});
        runUntil([&] { return player.last<pto::rpc_client_brpc_close_reason>(); });
        // The room gives up on the seat that nobody takes.
        runUntil([&] { return player.last<pto::rpc_client_battle_result_data>(); });
        // No phase ever reached the player, so the battle did not begin for him.
        EXPECT_THAT(player.phases, testing::IsEmpty());
        players.clear();
    }
}

} // namespace
} // namespace moru
