#include "host/widget/scroll_view.h"
#include "module/pto_data/page_ball_data.h"
#include "support/client/main_scene.h"
#include "tour/tour.h"
#include "ui/main_scene/pop_layer/common_ball_information.h"

namespace moru::test {
namespace {

TEST_P(Tour, BallsPage)
{
    Client& client = start();
    enterMainScene(client);
    openPage(client, "ball");
    client.waitFor("'YOUR BALL'");
    shot("balls_page");

    for (int deck : {2, 3}) {
        client.tap(T("spbtnTag%d", deck));
        ASSERT_TRUE(client.waitUntil([&] { return page_ball_data().getCurSelectUsing() == deck; }));
        client.run(Client::settleSeconds);
        shot(T("balls_deck_%d", deck));
    }

    auto& list = dynamic_cast<host::ScrollView&>(*client.get("pnlMidContainer1").getChildren().at(0));
    list.scrollToPercent(100);
    client.run(Client::settleSeconds);
    shot("balls_collection_end");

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
    client.waitFor("view_ball_upgrade", 5);
    client.run(0.6);
    shot("upgrade_celebration");
    client.run(2.5);

    client.tap("spbtnClose");
    CommonBallInformation::open(44);
    client.waitFor("view_ball_information");
    shot("moru_information_not_owned");
}

} // namespace
} // namespace moru::test
