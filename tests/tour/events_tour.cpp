/*
 * Takes pictures of the missions, the honour rewards and the arena. The missions test gets to its
 * views by taps alone. The arena is not played through: the fake server pushes its states 0 to 3
 * in turn, and from state 1 on, a wait for something that the new state shows keeps a picture from
 * catching the previous one.
 */
#include "scene/main_scene.h"
#include "support/client/main_scene.h"
#include "tour/tour.h"

namespace moru::test {
namespace {

TEST_P(Tour, MissionsAndHonour)
{
    Client& client = start();
    enterMainScene(client);
    client.tap("spbtnTask");
    client.waitFor("view_mission");
    shot("missions");
    client.tap("spbtnClose");

    client.tap("lvHonorReward/spbtnBaseReward#3");
    client.waitFor("view_reward_box_detail");
    shot("honor_box_detail");
}

TEST_P(Tour, EventsAndArena)
{
    OfflineClient& offline = startOffline();
    Client& client = offline.client;
    FakeServer& peer = offline.peer;
    // Pushed before the scene is shown, so that the event page already has an arena state when it
    // opens.
    peer.push(pto::rpc_client_battle_arena_info{.state = 0});
    client.show<MainScene>();
    openPage(client, "event");
    shot("events");
    client.tap("spbtnInfo");
    shot("arena_rules");
    client.tap("spbtnClose");

    // A common, a rare and a legendary moru on offer, each with the shine of its quality.
    peer.push(pto::rpc_client_battle_arena_info{.state = 1, .balls = {2, 7}});
    peer.push(pto::rpc_client_battle_arena_select_ball{.choices = {1, 22, 36}});
    client.waitFor("pnl_arena_select");
    client.run(0.5);
    shot("arena_select");

    // No choice is tapped: this push alone moves the arena on, and 22, one of the three on offer,
    // is now among the balls.
    peer.push(pto::rpc_client_battle_arena_info{
        .state = 2, .balls = {2, 7, 22, 5, 13}, .win = 3, .lose = 2, .rewardIndexes = {1}});
    client.waitFor("'开始匹配'");
    shot("arena_entry");
    client.tap("lvWinReward/spbtnReward#3");
    client.waitFor("view_reward_box_detail");
    shot("arena_box_detail");
    client.tap("spbtnClose");

    peer.push(pto::rpc_client_battle_arena_info{
        .state = 3, .balls = {2, 7, 22, 5, 13}, .win = 7, .lose = 3, .rewardIndexes = {1, 2, 3}});
    client.waitFor("'结束该轮'");
    shot("arena_over");
}

} // namespace
} // namespace moru::test
