/*
 * Checks the main scene's frame: the pages and the swipes that turn them, the tab bar, the top bar
 * and the ways into and out of the scene. The fixture shows the scene on an offline client, and
 * the tests then act by touches, by changes to the user's data or by server pushes. The selected
 * tab is read from the place of the highlight, so the tests let a slide end before they look.
 */
#include "host/widget/loading_bar.h"
#include "module/pto_data/level_exp_data.h"
#include "module/user/user.h"
#include "scene/battle_wait_scene.h"
#include "scene/main_scene.h"
#include "scene/pre_scene.h"
#include "support/client/main_scene.h"
#include "support/client/offline_client.h"
#include "ui/main_scene/mid_page_view.h"
#include "ui/main_scene/pop_layer/battle_matching_pop_layer.h"
#include "ui/main_scene/pop_layer/menu_pop_layer.h"
#include "ui/main_scene/pop_layer/shop_sec_sure_pop_layer.h"

#include <gmock/gmock.h>

namespace moru {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// Indexed by tab number, which starts at 1; the empty entry keeps the two in step. Page indices
// start at 0, so the battle is tab 3 but page 2.
constexpr const char* kinds[] = {"", "shop", "ball", "battle", "event"};

struct Home : testing::Test, test::OfflineClient {
    Home() { client.show<MainScene>(); }

    MidPageView& pages() const { return dynamic_cast<MidPageView&>(client.get("pageView")); }

    /// The tab that the tab bar shows selected, read from where its highlight stands.
    int selectedTab() const { return static_cast<int>(client.get("highlight").getPosition().x + 540) / 180; }

    std::vector<double> xOf(const std::string& name) const
    {
        std::vector<double> xs;
        for (int index = 1; index <= client.count(name); ++index)
            xs.push_back(client.get(name + "#" + std::to_string(index)).getPosition().x);
        return xs;
    }
};

TEST_F(Home, OpensOnTheBattlePageAndASwipeTurnsOnePageAtMost)
{
    EXPECT_EQ(selectedTab(), 3);
    EXPECT_EQ(pages().getCurrentPageIndex(), 2);

    // On a 1080-wide page, a press of half a second or more moves as far as the finger; a shorter one further.
    const struct {
        int from;
        double dx, dy, seconds;
        int to;
    } swipes[] = {
        {3, -540, 0, 0.5, 4}, {3, -500, 0, 0.5, 3}, {3, 540, 0, 0.5, 3},    {3, 541, 0, 2, 2},
        {3, -108, 0, 0.1, 4}, {3, -100, 0, 0.1, 3}, {3, -3000, 0, 0.05, 4}, {3, -300, -400, 0.2, 3},
        {3, 0, 0, 0.01, 3},   {1, 900, 0, 0.5, 1},  {4, -900, 0, 0.5, 4},
    };
    // The expected turns fit a distance stretched by 0.5 / seconds for short presses: 108 in 0.1 s
    // counts as 540 and turns the page, 100 counts as 500 and does not. Exactly half a page turns
    // forward but not back, hence 540 and 541. A swipe that is more vertical than horizontal turns
    // nothing, and neither does one past the first or last page.
    for (const auto& [from, dx, dy, seconds, to] : swipes) {
        SCOPED_TRACE(testing::Message() << "tab " << from << " dx " << dx << " dy " << dy << " in " << seconds);
        test::openPage(client, kinds[from]);
        // The view gets its touches directly here; the next test sends them through the panel that
        // lies over it.
        pages().onTouchBegan();
        pages().onTouchMoved(dx);
        pages().onTouchEnd(dx, dy, seconds);
        client.run(1.1);
        EXPECT_EQ(selectedTab(), to);
        EXPECT_EQ(pages().getCurrentPageIndex(), to - 1);
        EXPECT_EQ(client.count("pageView/page_" + std::string(kinds[to])), 1);
        EXPECT_TRUE(pages().getPage(to).isVisible());
        // Once the slide has ended, no neighbouring page may stay visible.
        EXPECT_EQ(std::ranges::count_if(pages().getItems(), [](host::Node* page) { return page->isVisible(); }), 1);
    }
}

TEST_F(Home, TheSwipePanelTakesTheFingerAndTheBarsKeepTheirTaps)
{
    const host::Vec2 middle = test::Client::centerOf(pages());
    client.drag(middle, middle - host::Vec2(600, 0), 0.5, 0, 1.1);
    EXPECT_EQ(selectedTab(), 4);
    client.drag(middle, middle + host::Vec2(0, 700), 0.5, 0, 1.1);
    EXPECT_EQ(selectedTab(), 4);

    client.tap("spbtnCoin", 1.1);
    EXPECT_EQ(selectedTab(), 1);
    EXPECT_EQ(pages().getCurrentPageIndex(), 0);
    test::openPage(client, "battle");
    client.tap("spbtnDiamond", 1.1);
    EXPECT_EQ(selectedTab(), 1);
}

TEST_F(Home, TheTabBarSlidesToTheSelectedTabAndTheFriendsTabIsOff)
{
    test::openPage(client, "shop");
    EXPECT_EQ(client.get("highlight").getPosition().x, -360);
    // The lines are the edges of the tabs: 360 for the selected shop, then four times 180. Each
    // tab stands in the middle of its own, so the shop is at -540 + 180 = -360 and the next at
    // -180 + 90 = -90.
    EXPECT_THAT(xOf("line"), ElementsAre(-540, -180, 0, 180, 360, 540));
    std::vector<double> tabs;
    for (const char* kind : {"shop", "ball", "battle", "event", "team"})
        tabs.push_back(client.get(T("tab_%s", kind)).getPosition().x);
    EXPECT_THAT(tabs, ElementsAre(-360, -90, 90, 270, 450));
    EXPECT_FALSE(client.has("highlight/arrow#2"));
    EXPECT_EQ(client.get("tab_shop/nodePicture").getScale(), 1);
    EXPECT_EQ(client.get("tab_battle/nodePicture").getScale(), 0.9);

    EXPECT_TRUE(client.has("tab_team/spDisableBg"));
    client.tap("tab_team/spbtn", 1.1);
    // The tap on the disabled tab leaves the shop selected.
    EXPECT_EQ(selectedTab(), 1);
}

TEST_F(Home, TheTopBarFollowsTheProfile)
{
    // No time is run between a change and its reading, here or after the push below, so the bar
    // has to follow at once.
    gUser().subGold(7);
    gUser().subDiamond(-3);
    EXPECT_EQ(client.text("topNode/textnumCoin"), std::to_string(gUser().getGold()));
    EXPECT_EQ(client.text("topNode/textnumDiamond"), std::to_string(gUser().getDiamond()));

    pto::UserProp profile = test::FakeServer::defaultProfile();
    profile.honor = 4321;
    // The last grade of the table has no further level to fill towards, and its bar is expected to
    // be full.
    profile.grade = LevelExpData::getLevelExpInfo().size();
    peer.push(pto::rpc_client_user_prop{profile});
    EXPECT_EQ(client.text("topNode/textnumHonor"), "4321");
    EXPECT_EQ(client.text("topNode/textnumLevel"), std::to_string(profile.grade));
    EXPECT_EQ(dynamic_cast<host::LoadingBar&>(client.get("pbLevelProgress")).getPercent(), 100);
}

TEST_F(Home, TheLoadingScreenLeadsToTheMainSceneAndAMatchLeadsAwayFromUnderAPopUp)
{
    client.show<PreScene>();
    client.run(0.9);
    EXPECT_TRUE(client.isShowing<PreScene>());
    // This makes 3.1 s in all, while 0.9 s was still too early to leave the loading screen.
    client.run(2.2);
    ASSERT_TRUE(client.isShowing<MainScene>());
    EXPECT_EQ(selectedTab(), 3);

    MenuPanel::open(1000, 1700);
    client.run(test::Client::settleSeconds);
    peer.push(test::FakeServer::defaultMatch());
    client.run(1);
    EXPECT_TRUE(client.isShowing<BattleWaitScene>());
}

TEST_F(Home, ThePopUpsThatNoScreenOpensStillDoTheirOneThing)
{
    // Drops what opening the main scene has sent, so that the pop-up's own request stands alone.
    peer.takeRequests();
    ShopSecSurePopLayer::open();
    client.run(test::Client::settleSeconds);
    EXPECT_THAT(peer.takeRequests(), ElementsAre("rpc_server_battle_report_list(0)"));
    client.tap("view_shop/spbtnClose");
    EXPECT_FALSE(client.has("view_shop"));

    DemoPopLayer::open();
    client.tap("view_demo/spbtnCancel");
    EXPECT_THAT(peer.takeRequests(), ElementsAre(testing::StartsWith("rpc_server_cancel_game(")));
    EXPECT_FALSE(client.has("view_demo"));
}

} // namespace
} // namespace moru
