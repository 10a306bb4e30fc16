/*
 * Plays matches against a fake server and takes pictures of their stages. The test decides when
 * the server moves on: it pushes a phase by name, and in between the match plays for some seconds
 * or until a condition on the battle holds. Duel goes through connect, roundBegin, bossBegin and
 * battleOver one by one; the other two tests push only the phases that their pictures need.
 */
#include "support/client/offline_match.h"
#include "tour/tour.h"

namespace moru::test {
namespace {

// Overwrites the info that the match holds; both callers do so before match.wait(), while the
// match has not begun.
void describePlayers(pto::rpc_client_battle_info& info)
{
    info.players[0].baseInfo = {1001, "小明", 640, 7};
    info.players[0].balls = {{1, 9}, {2, 8}, {5, 11}, {13, 6}, {19, 7}};
    info.players[1].baseInfo = {1002, "名字特别特别特别特别长的对手", 12840, 27};
    info.players[1].balls = {{3, 6}, {4, 7}, {22, 9}, {27, 8}, {36, 15}};
    for (auto& player : info.players)
        player.cfg.sp = 1600;
}

// Each round buys once for either side, with as many rounds as a board has cells, so both sides
// get the same number of purchases. The upgrades come only after all of them.
void fillBoards(OfflineMatch& match)
{
    for (int cell = 1; cell <= MAX_MORU_NUM; ++cell)
        match.play({BattleCommand::buy(1), BattleCommand::buy(2)});
    match.play({BattleCommand::upgrade(1, 2), BattleCommand::upgrade(1, 2), BattleCommand::upgrade(2, 4)});
}

TEST_P(Tour, Duel)
{
    OfflineClient& offline = startOffline();
    Client& client = offline.client;
    FakeServer& peer = offline.peer;
    OfflineMatch match(client, peer);
    describePlayers(match.info);
    match.info.settings.oneRoundTime = 20;
    peer.push(pto::rpc_client_emoji_info{{1}});

    match.wait();
    shot("battle_wait_duel");
    peer.pushPhase("connect");
    client.run(2.5);
    shot("battle_roulette");
    client.run(0.5);
    // The round begins after 3 seconds of running since connect: 2.5 up to the picture of the
    // roulette and 0.5 after it.
    peer.pushPhase("roundBegin");
    fillBoards(match);
    match.playSeconds(11);
    shot("battle_duel");

    host::TouchDispatcher& touches = host::director().touches();
    const host::Vec2 from = Client::centerOf(client.get("moru-1-7"));
    touches.press(from);
    touches.move(from + host::Vec2(60, 20));
    touches.move(from + host::Vec2(220, 70));
    match.playSeconds(0.3);
    shot("battle_drag");
    // Cancelled rather than released, so the drag ends without a drop at the place it has reached.
    touches.cancel();

    client.tap("spbtnEmoji");
    shot("battle_emoji_choice");
    client.tap("spEmojiIcon1", 0.8);
    client.tap("spbtnBanEmoji");
    shot("battle_emoji");
    // Plays for as long as the battle needs to get there. The entry then runs for 3 seconds, with
    // its picture halfway, before the server begins the boss stage.
    match.playUntil([&] { return match.battle().isWaitingForBossStage(); });
    client.run(1.5);
    shot("battle_boss_entry");
    client.run(1.5);
    peer.pushPhase("bossBegin");
    match.playSeconds(1.2);
    shot("battle_boss_stage");

    client.tap("spbtnGiveUp");
    shot("battle_give_up");
    peer.pushPhase("battleOver", 1, 1);
    client.run(0.5);
    client.tap("imgbtnOK");
    shot("battle_result_win");
    client.tap("imgbtnOK", 0.6);
    shot("battle_result_detail");
}

TEST_P(Tour, LostDuel)
{
    OfflineClient& offline = startOffline();
    Client& client = offline.client;
    FakeServer& peer = offline.peer;
    OfflineMatch match(client, peer);
    match.begin();
    match.playUntil([&] { return match.battle().getPlayerObj(true).getHp() < 3; });
    match.playSeconds(0.3);
    shot("battle_lives");
    // The values 2 and 0 go with the lost result; Duel passes 1 and 1 for the won one.
    peer.pushPhase("battleOver", 2, 0);
    client.run(0.5);
    shot("battle_result_lose");
}

TEST_P(Tour, Cooperation)
{
    OfflineClient& offline = startOffline();
    Client& client = offline.client;
    FakeServer& peer = offline.peer;
    OfflineMatch match(client, peer);
    describePlayers(match.info);

    match.wait(BATTLE_TYPE::COOPERATION);
    shot("battle_wait_cooperation");
    peer.pushPhase("connect");
    client.run(0.6);
    fillBoards(match);
    // Waiting for the round number instead of a fixed time keeps the picture in the same round,
    // however long the earlier ones take.
    match.playUntil([&] { return match.battle().getRoundNum() == 12; });
    match.playSeconds(4);
    shot("battle_cooperation");
    peer.pushPhase("battleOver", 2, 0);
    client.run(0.5);
    shot("battle_result_cooperation");
}

} // namespace
} // namespace moru::test
