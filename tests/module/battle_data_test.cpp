/*
 * Runs the battle side of the client against a fake server: requests are read back as text, while
 * replies, key frames and phases are sent in and followed through to stored data and fired events.
 * Tests on Matching begin without a match, those on InMatch logged in to one as side 2. What is
 * queued or written straight to a link has no effect until session.poll reads it.
 */
#include "module/debug/simulate_server.h"
#include "module/network/battle_phase.h"
#include "module/pto_data/battle_data.h"
#include "module/session_test.h"

namespace moru::test {
namespace {

using namespace pto;
using namespace gEventConst;
using Matching = SessionTest;

/// The player is side 2 of a match whose battle connection stands.
struct InMatch : SessionTest {
    // The match must come first, as it says where the battle server is. Taking the requests here
    // keeps the login in loginRequests and hands the test an empty list.
    InMatch()
    {
        peer.push(FakeServer::defaultMatch(2));
        battle_data().connectBattleServer();
        session.poll(0);
        loginRequests = peer.takeRequests();
    }

    void record(auto... event)
    {
        (subscriptions.push_back(gEventMgr.regEvent(event, [this, id = event.id] { events.push_back(id); })), ...);
    }

    std::vector<std::string> loginRequests;
    std::vector<int> events;
    // Declared after events and so destroyed before it: the callbacks write to that list and must
    // not outlive it.
    std::vector<Subscription> subscriptions;
};

TEST_F(Matching, TheRepliesSetTheBattleTypeThatLaterRequestsCarry)
{
    BattleData& battle = battle_data();
    std::vector<BATTLE_TYPE> seen;
    const auto note = [&] { seen.push_back(battle.getCurBattleType()); };
    const auto onStart = battle.regPtoCallBack<rpc_client_start_game>(note);
    const auto onRoom = battle.regPtoCallBack<rpc_client_create_friend_room>(note);

    battle.startGame(BATTLE_TYPE::ARENA);
    peer.push(rpc_client_start_game{3, 0});
    peer.push(rpc_client_start_game{4, 0});
    battle.cancelGame();
    peer.push(rpc_client_create_friend_room{2, 0, 1234});
    battle.cancelFriendRoom();
    // Only the first code leads to a request, its blanks and leading zeros dropped to give 42. The
    // last is a number, but too large for 32 bits.
    for (const char* code : {" 0042 ", "", "  ", "12a", "99999999999"})
        battle.joinFriendRoom(BATTLE_TYPE::NORMAL, code);

    // Two entries for three replies: the start callback still finds NORMAL, the room callback
    // already finds COOPERATION. The cancel requests show which types were kept: 3 and not 4 after
    // the start replies, then 2 from the room.
    EXPECT_THAT(seen, ElementsAre(BATTLE_TYPE::NORMAL, BATTLE_TYPE::COOPERATION));
    EXPECT_THAT(peer.takeRequests(),
                ElementsAre("rpc_server_start_game(3)", "rpc_server_cancel_game(3)", "rpc_server_cancel_friend_room(2)",
                            "rpc_server_join_friend_room(1,42)"));
    peer.push(FakeServer::defaultMatch());
    EXPECT_EQ(battle.battleInfo().battleType, BATTLE_TYPE::COOPERATION);
}

TEST_F(Matching, AMatchThatCannotBePlayedIsRefusedWhole)
{
    using Match = rpc_client_battle_info;
    // Each fault spoils one value of a good match, such as a port above 65535, a side 3 where
    // there are two, or four balls instead of five. Refusal has to come before storing and before
    // callbacks, so room and player still read as if no match had come.
    void (*const faults[])(Match&) = {
        [](Match& m) { m.settings.logicFPS = 0; },
        [](Match& m) { m.settings.keyFrameInterval = 0; },
        [](Match& m) { m.selfIndex = 3; },
        [](Match& m) { m.serverInfo.port = 70000; },
        [](Match& m) { m.players.pop_back(); },
        [](Match& m) { m.players[1].balls.pop_back(); },
        [](Match& m) { m.players[1].balls[4].qxType = 45; },
        [](Match& m) { m.players[0].balls[0].lv = 16; },
    };
    const auto onInfo = battle_data().regPtoCallBack<Match>([] { ADD_FAILURE(); });
    for (const auto fault : faults) {
        Match match = FakeServer::defaultMatch();
        fault(match);
        peer.push(match);
        EXPECT_THAT(lines().back(), testing::HasSubstr("rpc_parse error."));
        EXPECT_EQ(battle_data().serverInfo().roomId, 0);
        EXPECT_EQ(battle_data().getMyPlayerInfo(), PlayerBattleInfo{});
    }
}

TEST_F(InMatch, LogsInToTheRoomAndKnowsBothSides)
{
    EXPECT_EQ(peer.battleLink().port, 15011);
    EXPECT_THAT(loginRequests, ElementsAre(R"(rpc_server_brpc_login({"uid":1001,"roomId":7,"randomSeed":67}))"));
    const PlayerBattleInfo own{
        2, {"player", 3, 150}, {100, 3, 10, 10, 100, 1500}, {{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}}};
    EXPECT_EQ(battle_data().getMyPlayerInfo(), own);
    EXPECT_EQ(battle_data().getOpponentPlayerInfo().baseInfo.name, "rival");
    EXPECT_EQ(battle_data().getCritDamageRate(1), 1500);
    // There is no side 3; asking for it gives 0.
    EXPECT_EQ(battle_data().getCritChanceRate(3), 0);
}

TEST_F(InMatch, SendsCommandsForTheOwnSideOnly)
{
    battle_data().buyMoru();
    battle_data().buyMoruTest(1);
    battle_data().moveMoru(3, 14);
    battle_data().moveMoruTest(1, 3, 14);
    battle_data().upgradeMoru(5);
    // The first digit is the side, the second the kind of command, the other five its arguments:
    // moving 3 to 14 is 2 1 00314, upgrading 5 is 2 3 50000. The calls that name side 1 send
    // nothing.
    EXPECT_THAT(peer.takeRequests(), ElementsAre("rpc_server_brpc_cmd([2200000])", "rpc_server_brpc_cmd([2100314])",
                                                 "rpc_server_brpc_cmd([2350000])"));
}

TEST_F(InMatch, TakesOneKeyFrameAFrameAndKeepsPhasesInTheirPlace)
{
    const KeyFrameList& keyFrames = battle_data().commandList();
    record(BATTLE_ROUND_BEGIN, BATTLE_BOSS_BEGIN);
    peer.queue(rpc_client_brpc_proto{R"({"action":"roundBegin","param":{}})"});
    peer.queue(rpc_client_brpc_frame_sync{9, {1200000}});
    peer.queue(rpc_client_brpc_frame_sync{9, {0}});
    peer.queue(rpc_client_brpc_proto{R"({"action":"bossBegin","param":{}})"});
    // A poll takes in one key frame at most and leaves what is behind it, so bossBegin waits for
    // the third poll. Handled sooner, the phase would overtake frames sent before it.
    for (const int count : {1, 2}) {
        session.poll(0);
        EXPECT_EQ(keyFrames.keyFrameCount(), count);
        EXPECT_THAT(events, ElementsAre(BATTLE_ROUND_BEGIN.id));
    }
    session.poll(0);
    EXPECT_THAT(events, ElementsAre(BATTLE_ROUND_BEGIN.id, BATTLE_BOSS_BEGIN.id));
    // Both frames carry the number 9, yet the first is found under 1: its place follows arrival,
    // not the number sent.
    EXPECT_THAT(*keyFrames.find(1), ElementsAre(BattleCommand::buy(1)));
    EXPECT_FALSE(logged("frame_sync"));

    // A key frame left from this match would be played in the next.
    peer.push(FakeServer::defaultMatch());
    EXPECT_EQ(keyFrames.find(1), nullptr);
}

TEST_F(InMatch, ReportsPhasesAndFiresTheirEvents)
{
    record(BATTLE_ROUND_READY, BATTLE_BOSS_READY, BATTLE_MONSTER_CLEANED);
    battle_data().roundReady();
    battle_data().bossBornFinish();
    battle_data().bossOver();
    battle_data().giveUpBattle();
    battle_data().sendClientBattleResult(2);
    EXPECT_THAT(each(peer.sent<rpc_server_brpc_proto>(), &rpc_server_brpc_proto::text),
                ElementsAre(R"({"action":"roundReady","param":{}})", R"({"action":"bossReady","param":{}})",
                            R"({"action":"bossOver","param":{}})", R"({"action":"concede","param":{}})",
                            R"({"action":"battleOver","param":{"win":1}})"));
    EXPECT_THAT(events, ElementsAre(101, 105, 107));
    // Pointee fails on null, so frame 0 must exist and be empty although the server has sent no
    // key frame.
    EXPECT_THAT(battle_data().commandList().find(0), testing::Pointee(IsEmpty()));
}

TEST_F(InMatch, TurnsTheServersPhasesIntoEventsAndDropsTheRest)
{
    record(BATTLE_CONNECT, BATTLE_ROUND_OVER, BATTLE_OVER);
    for (const char* text : {"", "[]", R"({"action":7})", R"({"action":"dance"})"})
        peer.push(rpc_client_brpc_proto{text});
    // Framed by hand to put a message on the battle link that is not defined there. The link has
    // to survive it, since the phases below still arrive.
    peer.battleLink().toClient = host::framePackage(pack(peer.schema, rpc_client_enter_scene{}).bytes());
    session.poll(0);
    EXPECT_TRUE(logged("protocol undefined"));

    peer.pushPhase("connect");
    peer.pushPhase("bossOver");
    peer.pushPhase("battleOver", 2, 1);
    EXPECT_THAT(events, ElementsAre(100, 103, 109));
    EXPECT_TRUE(battle_data().isSelfWin());

    battle_data().cleanUp();
    EXPECT_EQ(battle_data().getSelfSideIndex(), 1);
    EXPECT_TRUE(battle_data().isConcede());
}

TEST_F(InMatch, TheGameServerCannotSpeakForTheBattleServer)
{
    record(BATTLE_OVER);
    const auto onGameLink = [&](auto message) {
        peer.gameLink().toClient += host::framePackage(pack(peer.schema, std::move(message)).bytes());
    };
    for (const bool isBattleOpen : {true, false}) {
        if (!isBattleOpen)
            connect_battle().disconnect();
        onGameLink(rpc_client_brpc_frame_sync{1, {1200000}});
        onGameLink(rpc_client_brpc_proto{BattlePhaseMessage{"battleOver", 1, 1}.toText()});
        // The toast proves that the two messages ahead of it were read and refused, not left
        // waiting, and that the link outlived them.
        onGameLink(rpc_client_tell_me{"still heard"});
        session.poll(0);
        EXPECT_EQ(battle_data().commandList().keyFrameCount(), 0);
        EXPECT_THAT(events, IsEmpty());
        EXPECT_THAT(std::exchange(ui.toasts, {}), ElementsAre("still heard"));
    }
    EXPECT_TRUE(logged("rpc parse error. rpc_client_brpc_frame_sync does not travel on this connection"));
}

TEST_F(InMatch, AnOversizedPackageEndsTheBattleConnectionWithItsReason)
{
    // Read high byte first, these four bytes announce 2147483647 more. None follow, so the header
    // alone has to end the connection.
    peer.battleLink().toClient = "\x7f\xff\xff\xff";
    session.poll(0);
    EXPECT_FALSE(connect_battle().isConnecting());
    EXPECT_TRUE(logged("battle\tonError\t5\tthe peer announced an oversized package"));
}

// A name and an argument visitor are enough for handlers() to decode a message, so a local type
// can listen to the simulated server.
struct OlderKeyFrame {
    static constexpr auto NAME = "rpc_client_battle_commands";
    std::vector<int> commands;
    void args(auto&& visit) { visit(commands); }
};

TEST_F(Matching, TheSimulatedServerStartsAMatchAndBeatsOnce)
{
    std::vector<std::vector<int>> keyFrames;
    handlers().add<OlderKeyFrame>([&](const OlderKeyFrame& frame) { keyFrames.push_back(frame.commands); });
    gServer().rpc_server_match_battle();
    EXPECT_EQ(battle_data().battleSettings().oneRoundFrameNum(), 3000);

    gServer().rpc_server_battle_ready();
    gServer().rpc_server_boss_born_finish();
    gServer().rpc_server_battle_command(1200000);
    session.poll(0.25);
    gServer().rpc_server_battle_over();
    // A whole second passes after the battle is over, four times the poll before it, yet two key
    // frames in all are expected: the beat must stop with the battle.
    session.poll(1);
    EXPECT_THAT(keyFrames, ElementsAre(ElementsAre(1200000), ElementsAre(0)));
}

} // namespace
} // namespace moru::test
