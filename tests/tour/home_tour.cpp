#include "host/widget/list_view.h"
#include "support/client/main_scene.h"
#include "tour/tour.h"
#include "ui/main_scene/page_battle/honor_track.h"
#include "ui/main_scene/pop_layer/battle_matching_pop_layer.h"

namespace moru::test {
namespace {

/// The battle page, with the free track, of a player with that much honour, and at most that much before.
void showBattlePageAt(OfflineClient& offline, int honor, std::optional<int> maxHonor = {})
{
    pto::UserProp profile = FakeServer::defaultProfile();
    profile.honor = honor;
    profile.maxHonor = maxHonor.value_or(honor);
    offline.peer.push(pto::rpc_client_user_prop{profile});
    offline.client.show<MainScene>();
    offline.peer.push(pto::rpc_client_honor_token_info{.kind = 1});
    offline.client.run(Client::settleSeconds);
}

TEST_P(Tour, BattlePage)
{
    Client& client = start();
    enterMainScene(client);
    shot("battle_page");
}

TEST_P(Tour, BattlePageBeforeTheFirstDeck)
{
    OfflineClient& offline = startOffline();
    offline.client.show<MainScene>();
    offline.client.run(Client::settleSeconds);
    shot("battle_page_before_deck");
}

TEST_P(Tour, BattlePageAtAMilestone)
{
    // A milestone's threshold leaves the marker nearest the track's left edge, with the longest caption there.
    showBattlePageAt(startOffline(), 1000);
    shot("battle_page_milestone");
}

TEST_P(Tour, BattlePageScrolledPastTheHonour)
{
    // The cup has just left the track on the left, and its caption, right of it, is still to be seen leaving.
    OfflineClient& offline = startOffline();
    showBattlePageAt(offline, 3000);
    auto& track = dynamic_cast<host::ListView&>(offline.client.get("lvHonorReward"));
    const double point = HonorTrack::honorPosition(3000, track.getItem(1)->getContentSize().width);
    track.scrollToOffset(point + offline.client.get("spHonorIcon").getContentSize().width / 2 + 60);
    offline.client.run(Client::settleSeconds);
    shot("battle_page_honour_left_behind");
}

TEST_P(Tour, BattlePageWithTheHighestHonourCloseBehind)
{
    // Where the track opens, and scrolled until the cup stands at the track's left edge: there the crown leaves the
    // caption right of the cup too little room to read, and the cup stands alone.
    OfflineClient& offline = startOffline();
    for (const auto& [honor, maxHonor] : {std::pair(1000, 1040), {2500, 2600}}) {
        showBattlePageAt(offline, honor, maxHonor);
        shot(T("battle_page_honour_%s_of_%s", honor, maxHonor));
        auto& track = dynamic_cast<host::ListView&>(offline.client.get("lvHonorReward"));
        track.scrollToOffset(HonorTrack::honorPosition(honor, track.getItem(1)->getContentSize().width));
        offline.client.run(Client::settleSeconds);
        shot(T("battle_page_honour_%s_of_%s_at_the_left_edge", honor, maxHonor));
    }
}

TEST_P(Tour, WaysIntoAMatch)
{
    Client& client = start({"--no-notices", "--partner-delay", "600"});
    enterMainScene(client);
    for (const auto& [mode, entry] : {std::pair("pvp", "spbtnCompeting"), {"cooperation", "spbtnCooperation"}}) {
        client.tap(entry);
        shot(T("%s_mode_select", mode));
        client.tap("imgbtnJoin");
        shot(T("%s_friend_mode_select", mode));
        client.tap("imgbtnRoom");
        client.waitFor("textnumRoomPwd");
        shot(T("%s_friend_waiting", mode));
        client.tap("imgbtnCancel");
        ASSERT_TRUE(client.waitUntil([] { return BasePopLayer::getCurPopLayerNum() == 0; }));

        for (const char* button : {entry, "imgbtnJoin", "imgbtnJoin"})
            client.tap(button);
        client.type("editRoomCode", "123456");
        shot(T("%s_friend_join", mode));
        client.tap("spbtnClose");
    }
    DemoPopLayer::open();
    shot("demo");
    client.tap("spbtnCancel");

    BattleMatchingPopLayer::open([] {});
    client.run(Client::settleSeconds);
    shot("matching");
}

} // namespace
} // namespace moru::test
