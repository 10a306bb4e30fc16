/*
 * Plays an arena run on the event page, with the test acting as both the server and the player.
 * The fixture opens the page; pushRun then sends a run's state, deck, counts and taken rewards,
 * which the page has to follow. tapAndExpectSent does the player's part and compares the exact
 * requests that one tap causes. The tests push the next state themselves after a request.
 */
#include "host/widget/list_view.h"
#include "host/widget/loading_bar.h"
#include "scene/main_scene.h"
#include "support/client/main_scene.h"
#include "support/client/offline_client.h"
#include "support/log_capture.h"
#include "ui/main_scene/page_event/arena_prefabs.h"

#include <gmock/gmock.h>

namespace moru {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The states of a run, as the first field of the pushed arena info carries them.
constexpr int NOTHING = 0;
constexpr int SELECTING = 1;
constexpr int GAMING = 2;
constexpr int OVER = 3;

struct EventsPage : testing::Test, test::OfflineClient {
    EventsPage()
    {
        client.show<MainScene>();
        test::openPage(client, "event");
    }

    void pushRun(int state, int win = 0, int lose = 0, std::vector<int> taken = {})
    {
        // A run still being picked has a single moru, so that the places after the first can be
        // seen empty; the other states get five.
        const std::vector<int> deck = state == SELECTING ? std::vector{4} : std::vector{4, 8, 15, 16, 23};
        peer.push(pto::rpc_client_battle_arena_info{state, deck, win, lose, std::move(taken)});
        client.run(0.1);
    }

    void tapAndExpectSent(const std::string& path, const std::vector<std::string>& requests)
    {
        // Requests left over from earlier steps are dropped, so an empty expectation means that
        // this very tap sent nothing.
        peer.takeRequests();
        client.tap(path);
        EXPECT_EQ(peer.takeRequests(), requests) << path;
    }

    double winBar() const { return dynamic_cast<host::LoadingBar&>(client.get("pbWinNum")).getPercent(); }
};

TEST_F(EventsPage, WithoutARunTheTileSellsTheTicket)
{
    pushRun(NOTHING);
    EXPECT_TRUE(client.has("nodeCost"));
    EXPECT_FALSE(client.has("arenaInfo"));
    // The tile asks before it buys: cancelling sends nothing and leaves the tile ready to ask
    // again, and only OK sends the purchase.
    client.tap("spbtnFrame");
    EXPECT_EQ(client.text("textMessage"), "是否花费100钻石购买入场券？");
    tapAndExpectSent("imgbtnCancel", {});
    client.tap("spbtnFrame");
    tapAndExpectSent("imgbtnOK", {"rpc_server_battle_arena_buy_ticket()"});
}

TEST_F(EventsPage, OffersOpenThePickAndTheLastPickLeadsToTheRun)
{
    pushRun(SELECTING);
    peer.push(pto::rpc_client_battle_arena_select_ball{.choices = {1, 22, 36}});
    client.run(0.1);
    ASSERT_TRUE(client.has("pnl_arena_select"));
    EXPECT_FALSE(client.has("spbtnFrame"));

    // A common moru shines not at all, a legendary one in gold.
    EXPECT_THAT(client.get("select-1/nodeEffTop").getChildren(), IsEmpty());
    EXPECT_TRUE(client.has("select-3/nodeEffTop/vq_quality_goldtop"));
    EXPECT_TRUE(client.has("select-3/nodeEffUnder/vq_quality_goldunder"));
    // The deck holds one moru, so the first place is filled and the second is empty.
    EXPECT_EQ(client.count("pnl_arena_select/ball-1/ball"), 1);
    EXPECT_EQ(client.count("pnl_arena_select/ball-2/ball"), 0);
    // The request carries the id of the offered moru, 22, and not the number of its tile, 2.
    tapAndExpectSent("select-2", {"rpc_server_battle_arena_select_ball(22)"});

    // No tap is needed to get from the pick to the run: the pushed state alone swaps the panels.
    pushRun(GAMING);
    EXPECT_FALSE(client.has("pnl_arena_select"));
    EXPECT_TRUE(client.has("pnl_arena_entry"));
    EXPECT_EQ(client.count("pnl_arena_entry/ball-5/ball"), 1);
}

TEST_F(EventsPage, OffersBeyondTheTilesAreLeftOutAndAnUnknownMoruKeepsTheLastOffers)
{
    test::LogCapture log;
    pushRun(SELECTING);
    peer.push(pto::rpc_client_battle_arena_select_ball{.choices = {1, 2, 3, 4, 5}});
    // One unknown id refuses the whole list, so the valid 6 does not reach the first tile either,
    // which still sends 1 below.
    peer.push(pto::rpc_client_battle_arena_select_ball{.choices = {6, 999}});
    client.run(0.1);
    EXPECT_EQ(client.count("pnl_arena_select/select-3"), 1);
    EXPECT_EQ(dynamic_cast<PrefabArenaSelectBall&>(client.get("select-3")).getQxType(), 3);
    EXPECT_THAT(log.lines(), testing::Contains(testing::HasSubstr("5 choices, room for 3")));
    tapAndExpectSent("select-1", {"rpc_server_battle_arena_select_ball(1)"});
}

TEST_F(EventsPage, TheRunShowsItsCountsAndClaimsOnlyWhatTheWinsHaveEarned)
{
    // With three wins and reward 1 taken, tile 1 is spent, tile 2 is within reach, and tiles 4 and
    // 5 are beyond the wins.
    pushRun(GAMING, 3, 2, {1});
    client.tap("spbtnFrame");
    ASSERT_TRUE(client.has("pnl_arena_entry"));
    EXPECT_EQ(client.text("pnl_arena_entry/textnumWin"), "3");
    // The sum leaves open which of the three marks are shown, as long as there are two.
    EXPECT_EQ(client.count("pnl_arena_entry/spLoseCheck1") + client.count("pnl_arena_entry/spLoseCheck2") +
                  client.count("pnl_arena_entry/spLoseCheck3"),
              2);
    EXPECT_EQ(client.text("textStart"), "开始匹配");

    // Rewards: 1 gold (taken), 2 diamonds, 4 gold, 5 a box.
    tapAndExpectSent("lvWinReward/spbtnReward#1", {});
    tapAndExpectSent("lvWinReward/spbtnReward#2", {"rpc_server_battle_arena_get_reward(2)"});
    tapAndExpectSent("lvWinReward/spbtnReward#4", {});
    EXPECT_EQ(client.text("textMessage"), "您胜场次数不足不足!");
    client.tap("imgbtnOK");
    tapAndExpectSent("lvWinReward/spbtnReward#5", {});
    // A box shows its contents first and is refused only at the button there. The check for no
    // requests after the message covers this tap.
    client.tap("view_reward_box_detail/imgbtnOpen");
    EXPECT_THAT(client.text("textMessage"), testing::HasSubstr("不足"));
    client.tap("imgbtnOK");
    EXPECT_THAT(peer.takeRequests(), IsEmpty());

    tapAndExpectSent("spbtnStart", {"rpc_server_start_game(3)"});
}

TEST_F(EventsPage, TheBarFillsToTheMiddleOfTheRowOfTheWinsAndFollowsTheRun)
{
    pushRun(GAMING);
    client.tap("spbtnFrame");
    EXPECT_EQ(winBar(), 0);

    pushRun(GAMING, 3);
    auto& list = dynamic_cast<host::ListView&>(client.get("lvWinReward"));
    const double row = list.getItem(0)->getContentSize().width;
    // The third row spans two to three row widths, so its middle lies at 2.5. Rows 200 wide in a
    // list 1000 wide would give 500 / 1000, or 50 percent. No wins give 0, not half a row less.
    EXPECT_NEAR(winBar(), 2.5 * row / list.getContentSize().width * 100, 1e-9);
    EXPECT_FALSE(client.has("lvWinReward/spTick"));
    // Ticks stand for rewards taken, not for wins: three wins alone show none, and taking 1 and 3
    // shows two.
    pushRun(GAMING, 3, 0, {1, 3});
    EXPECT_EQ(client.count("lvWinReward/spTick"), 2);
}

TEST_F(EventsPage, AnEndedRunIsLeftByTheStartButton)
{
    pushRun(OVER, 4, 3);
    client.tap("spbtnFrame");
    EXPECT_EQ(client.text("textStart"), "结束该轮");
    // The button that starts a match during a run quits an ended one. The panel goes once the
    // server reports that there is no run.
    tapAndExpectSent("spbtnStart", {"rpc_server_battle_arena_quit()"});

    pushRun(NOTHING);
    EXPECT_FALSE(client.has("pnl_arena_entry"));
    EXPECT_TRUE(client.has("nodeCost"));
}

} // namespace
} // namespace moru
