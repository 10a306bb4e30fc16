/*
 * Walks through the pages about a player's balls and takes pictures on the way. Each test starts a
 * client, enters the main scene and goes on by taps, touches or calls that open a layer directly.
 * The waits and the stretches of running time before a picture decide whether it shows a settled
 * screen or a moment within a movement.
 */
#include "host/director/director.h"
#include "host/widget/scroll_view.h"
#include "module/pto_data/page_ball_data.h"
#include "support/client/main_scene.h"
#include "tour/tour.h"
#include "ui/main_scene/page_ball/page_ball_panel.h"
#include "ui/main_scene/page_ball/page_ball_tag_ball_panel.h"
#include "ui/main_scene/pop_layer/common_ball_information.h"
#include "ui/main_scene/pop_layer/reward_box_detail_panel.h"
#include "ui/prefab/prefab_ball_item.h"
#include "ui/prefab/prefab_ball_small_item.h"

namespace moru::test {
namespace {

TEST_P(Tour, BallsPage)
{
    Client& client = start();
    enterMainScene(client);
    openPage(client, "ball");
    client.waitFor("'YOUR BALL'");
    shot("balls_page");
    client.tap("spbtnDesc");
    shot("balls_crit_desc");
    client.tap("spbtnDesc");

    for (int deck : {2, 3}) {
        client.tap(T("spbtnTag%d", deck));
        // A deck that does not become the selected one in time ends the test here, before a
        // picture could record the wrong deck.
        ASSERT_TRUE(client.waitUntil([&] { return page_ball_data().getCurSelectUsing() == deck; }));
        client.run(Client::settleSeconds);
        shot(T("balls_deck_%d", deck));
    }

    auto& list = dynamic_cast<host::ScrollView&>(*client.get("pnlMidContainer1").getChildren().at(0));
    list.scrollToPercent(100);
    client.run(Client::settleSeconds);
    shot("balls_collection_end");

    list.scrollToPercent(0);
    client.run(Client::settleSeconds);
    host::TouchDispatcher& touches = host::director().touches();
    const auto& owned = dynamic_cast<PageBallTagBallPanel&>(list).sections().at(0)->items();
    // Measured only after the list is back at the top and has settled, since scrolling moves the
    // items. The one taken is the seventh.
    const host::Vec2 from = Client::centerOf(owned.at(6)->spBallBg());
    touches.press(from);
    client.run(0.4);
    const host::Vec2 slot = PageBallPanel::ins()->ballList().at(1)->convertToWorldSpace({});
    for (int step = 1; step <= 10; ++step) {
        // The fraction runs from 0.1 to 1.0; divided by an integer 10 it would stay 0 until the
        // last step. The client steps after each move, so the drag passes through ten positions
        // instead of jumping.
        touches.move(host::mix(from, slot + host::Vec2(40, -30), step / 10.0));
        client.step();
    }
    client.run(0.1);
    shot("balls_drag");
    // The finger is let go at the point where it was pressed, not over the slot.
    touches.release(from);
    client.run(Client::settleSeconds);

    client.tap("spbtnTagSkin");
    shot("balls_skins");
}

TEST_P(Tour, MoruInformation)
{
    Client& client = start();
    enterMainScene(client);
    openPage(client, "ball");
    CommonBallInformation::open(1);
    client.waitFor("view_ball_information");
    shot("moru_information");

    client.tap("imgBtnBallUp", 0);
    client.waitFor("view_ball_upgrade");
    client.run(0.6);
    shot("upgrade_celebration");
    client.run(2.5);

    // The next view goes by the same name, so if this one stayed open, the wait below could be met
    // by it.
    client.tap("spbtnClose");
    CommonBallInformation::open(44);
    client.waitFor("view_ball_information");
    shot("moru_information_not_owned");
}

TEST_P(Tour, ChanceBubble)
{
    Client& client = start();
    enterMainScene(client);
    RewardBoxDetail::open("box203");
    client.waitFor("view_reward_box_detail");
    client.tap("spbtnTip");
    client.waitFor("view_rate_ball_show");
    shot("chance_bubble");
}

} // namespace
} // namespace moru::test
