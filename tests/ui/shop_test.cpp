/*
 * Plays the server to the shop page of an offline client. A test pushes offers, wealth or
 * ownership through the peer, the page redraws its sections, and taps come back as requests that
 * takeRequests hands over and clears. Each check therefore sees only what was sent since the one
 * before. Widgets are found by paths of names, where a quoted part matches a label's text and #2
 * picks the second match. The last tests leave the pushes out and give goods straight to single
 * tiles placed on the running scene.
 */
#include "host/director/window.h"
#include "host/node/label.h"
#include "host/node/sprite.h"
#include "host/widget/list_view.h"
#include "module/pto_data/page_shop_data.h"
#include "scene/main_scene.h"
#include "support/client/main_scene.h"
#include "support/client/offline_client.h"
#include "support/log_capture.h"
#include "ui/prefab/prefab_shop_item.h"
#include "ui/tool/widgets.h"

#include <gmock/gmock.h>

namespace moru {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Rows of the daily specials: free 10 diamonds, a free box, 20 unit cards for 220 gold, 22 for 220 gold.
constexpr int FREE_DIAMONDS = 1;
// The ids are also what a purchase sends: this row is bought with
// rpc_server_market_daily_special_buy(3).
constexpr int FREE_BOX = 3;
constexpr int CARDS_FOR_GOLD = 4;
constexpr int MORE_CARDS_FOR_GOLD = 5;
/// A bundle of 10000 gold and a box, for 80 per cent of 12.
constexpr int GOLD_AND_BOX = 1;
/// The same box alone.
constexpr int BOX_ALONE = 19;

struct Shop : testing::Test, test::OfflineClient {
    Shop()
    {
        client.show<MainScene>();
        test::openPage(client, "shop");
        // Drops what opening the page may have sent, so that a test finds only its own requests.
        peer.takeRequests();
    }

    // Each push replaces the whole list, and an empty one clears the section. The parameter bought
    // is an id, not a count; its default 0 matches none of the rows used here.
    void pushSpecials(const std::vector<int>& ids, int bought = 0)
    {
        pto::rpc_client_market_daily_special_info message;
        for (const int id : ids)
            message.offers.push_back({.k = id, .v = id == bought ? 1 : 0, .time = 600});
        peer.push(std::move(message));
    }

    void pushBundle(int id, bool isBought = false)
    {
        peer.push(pto::rpc_client_market_limit_discount_info{{{.k = id, .v = isBought ? 1 : 0, .time = 600}}});
    }

    // Both amounts are set on a fresh default profile, so nothing carries over from an earlier
    // call and the other fields keep their defaults.
    void pushWealth(int gold, int diamond)
    {
        pto::UserProp profile = test::FakeServer::defaultProfile();
        profile.gold = gold;
        profile.diamond = diamond;
        peer.push(pto::rpc_client_user_prop{profile});
    }

    host::Node& section(const std::string& name) const { return client.get("page_shop/" + name); }

    /// The tiles of a section's area, from the first.
    static std::vector<host::Node*> tiles(const host::Node& area)
    {
        // Hidden children are left out, so the size is the number of tiles on show.
        std::vector<host::Node*> shown;
        for (const host::NodePtr& tile : area.getChildren())
            if (tile->isVisible())
                shown.push_back(tile.get());
        // The first tile has the highest z-order, hence the descending sort. Labels are read in
        // drawing order, lowest first, so texts run the other way round.
        std::ranges::sort(shown, std::greater{}, &host::Node::getLocalZOrder);
        return shown;
    }

    std::string text(const std::string& path) const { return client.text(path); }
};

TEST_F(Shop, ListsItsSectionsInOrderAndFollowsTheStoreWhenOneComesOrGoes)
{
    // Reads the list afresh at each call. The cast to a reference throws if the page is not a list
    // view.
    const auto names = [&] {
        std::vector<std::string> list;
        for (host::Node* item : dynamic_cast<host::ListView&>(client.get("page_shop")).getItems())
            list.push_back(item->getName());
        return list;
    };
    EXPECT_THAT(names(),
                ElementsAre("pnl_limit_discount_shop", "pnl_daily_special_shop", "pnl_royal_box_shop",
                            "pnl_gold_box_shop", "pnl_senior_box_shop", "pnl_diamonds_box_shop", "pnl_shop_bottom"));
    page_shop_data().removeShopId(ShopSectionId::SEC_DAILY_SPECIAL_PRICE_SHOP);
    EXPECT_EQ(names().at(1), "pnl_royal_box_shop");
    // The section returns to its former place, not to the end of the list.
    page_shop_data().insertShopId(ShopSectionId::SEC_DAILY_SPECIAL_PRICE_SHOP);
    EXPECT_EQ(names().at(1), "pnl_daily_special_shop");
    EXPECT_EQ(names().size(), 7U);
}

TEST_F(Shop, ItsCountdownsTickWithTheirDigitsReady)
{
    // Minutes and seconds all along.
    peer.push(pto::rpc_client_market_daily_special_info{{{.k = FREE_DIAMONDS, .time = 590}}});
    peer.push(pto::rpc_client_market_limit_discount_info{{{.k = GOLD_AND_BOX, .time = 590}}});
    host::Window& window = client.window();
    // This first frame takes the uploads still due from opening the page; its count is dropped on
    // purpose.
    window.drawFrame();
    int uploads = 0;
    // At sixty steps a second this is twelve seconds. The countdown goes from 9:50 to 9:38, so its
    // last digit takes all ten values.
    for (int frame = 0; frame < 12 * 60; ++frame) {
        client.step();
        uploads += window.drawFrame().uploads;
    }
    // A single digit first drawn during the countdown would show up here as an upload.
    EXPECT_EQ(uploads, 0);
}

TEST_F(Shop, TheTopBarJumpsToTheGoldAndDiamondPacks)
{
    const auto& page = client.get("page_shop");
    for (const auto& [button, name] :
         {std::pair("spbtnCoin", "pnl_gold_box_shop"), {"spbtnDiamond", "pnl_diamonds_box_shop"}}) {
        // Starts each round away from the shop, so the button has to bring the page back as well
        // as scroll it.
        test::openPage(client, "battle");
        client.tap(button, 1.1);
        const double view = test::Client::centerOf(page).y;
        const double half = page.getContentSize().height / 2;
        // Half the page's height as tolerance means that the middle of the section must lie in
        // view.
        EXPECT_NEAR(test::Client::centerOf(section(name)).y, view, half) << name;
    }
}

TEST_F(Shop, TheGridCentresShortRowsFillsLongOnesAndFoldsAwayWhenEmpty)
{
    host::Node& daily = section("pnl_daily_special_shop");
    // An offer has to be there first, because the tile area cannot be found while the section is
    // empty.
    pushSpecials({FREE_DIAMONDS});
    host::Node& area = client.get("pnl_daily_special_shop/pnlShopDetail");
    // The height with one row. Without the row's 380 that leaves 280, so no row gives 280, one 660
    // and two 1040.
    const double layoutHeight = 660;
    const double width = 1020;
    const double cell = 340;
    const double rowHeight = 380;
    // Centres of the tiles for each list of offers. One offer stands at x 510 and two at 340 and
    // 680. From three on the row is full and starts at the left edge plus 2, giving 172, 512 and
    // 852. A fourth wraps to the lower row, so the first row moves up to y 570 and the fourth
    // stands at 190.
    const struct {
        std::vector<int> ids;
        std::vector<host::Vec2> places;
    } cases[] = {
        {{CARDS_FOR_GOLD}, {{width / 2, rowHeight / 2}}},
        {{CARDS_FOR_GOLD, FREE_DIAMONDS},
         {{width / 2 - cell / 2, rowHeight / 2}, {width / 2 + cell / 2, rowHeight / 2}}},
        {{FREE_DIAMONDS, CARDS_FOR_GOLD, MORE_CARDS_FOR_GOLD, FREE_BOX},
         {{cell / 2 + 2, 1.5 * rowHeight},
          {1.5 * cell + 2, 1.5 * rowHeight},
          {2.5 * cell + 2, 1.5 * rowHeight},
          {cell / 2 + 2, rowHeight / 2}}},
        {{}, {}},
        {{FREE_DIAMONDS, FREE_BOX, CARDS_FOR_GOLD},
         {{cell / 2 + 2, rowHeight / 2}, {1.5 * cell + 2, rowHeight / 2}, {2.5 * cell + 2, rowHeight / 2}}},
    };
    // The cases share one page and their order matters: the empty list folds the section away, and
    // the one after it has to unfold it again.
    for (const auto& [ids, places] : cases) {
        pushSpecials(ids);
        const auto shown = tiles(area);
        // Fatal, because the loop below indexes shown by the size of places.
        ASSERT_EQ(shown.size(), places.size()) << ids.size();
        for (std::size_t i = 0; i < places.size(); ++i) {
            EXPECT_NEAR(shown[i]->getPosition().x, places[i].x, 1e-6) << ids.size() << " offers, tile " << i + 1;
            EXPECT_NEAR(shown[i]->getPosition().y, places[i].y, 1e-6) << ids.size() << " offers, tile " << i + 1;
        }
        // Dividing by 3.0 keeps the fraction for ceil: four offers give 2 rows and none gives 0.
        // An integer division would lose the last, partly filled row.
        const double rows = std::ceil(ids.size() / 3.0);
        EXPECT_EQ(area.isVisible(), !ids.empty());
        EXPECT_DOUBLE_EQ(daily.getContentSize().height, layoutHeight - rowHeight + rows * rowHeight) << ids.size();
    }
}

TEST_F(Shop, ADailySpecialIsCheckedAgainstTheCostOrBoughtAtOnceWhenFree)
{
    pushSpecials({FREE_DIAMONDS, CARDS_FOR_GOLD});
    // Labels are read in drawing order, which is from the last tile up.
    EXPECT_EQ(text("pnl_daily_special_shop/pnlShopDetail"), "X20|220|X10|免费");

    client.tap("pnl_daily_special_shop/'免费'");
    EXPECT_THAT(peer.takeRequests(), ElementsAre("rpc_server_market_daily_special_buy(1)"));

    // One gold short of the price; the diamonds are ample, so only the gold can cause the refusal.
    pushWealth(219, 500);
    client.tap("pnl_daily_special_shop/'220'");
    EXPECT_EQ(client.text("textMessage"), "您的金币不足!");
    client.tap("imgbtnOK");
    // The refusal happens in the client, before anything is sent.
    EXPECT_THAT(peer.takeRequests(), IsEmpty());

    // Exactly enough will do.
    pushWealth(220, 500);
    client.tap("pnl_daily_special_shop/'220'");
    EXPECT_THAT(peer.takeRequests(), ElementsAre("rpc_server_market_daily_special_buy(4)"));
}

TEST_F(Shop, ABoughtSpecialTurnsGreyAndInert)
{
    pushSpecials({FREE_DIAMONDS, CARDS_FOR_GOLD}, CARDS_FOR_GOLD);
    // The label sits two levels below the tile, and it is the tile that turns grey. The offer
    // beside it must keep its colour.
    EXPECT_FALSE(client.get("pnl_daily_special_shop/'免费'").getParent()->getParent()->isGray());
    EXPECT_TRUE(client.get("pnl_daily_special_shop/'220'").getParent()->getParent()->isGray());
    client.tap("pnl_daily_special_shop/'220'");
    EXPECT_THAT(peer.takeRequests(), IsEmpty());
    // A bought offer is not even checked against the cost, so no message comes up either.
    EXPECT_FALSE(client.has("textMessage"));
}

TEST_F(Shop, AFreeBoxOpensItsContentsFirstAndIsBoughtFromThere)
{
    pushSpecials({FREE_BOX});
    client.tap("pnl_daily_special_shop/'免费'");
    EXPECT_EQ(client.text("view_reward_box_detail/textCostDesc"), "开启");
    // Opening the contents sends nothing yet; only the button in the detail buys.
    EXPECT_THAT(peer.takeRequests(), IsEmpty());
    client.tap("imgbtnOpen");
    EXPECT_THAT(peer.takeRequests(), ElementsAre("rpc_server_market_daily_special_buy(3)"));

    // Bought while its detail stood open.
    client.tap("pnl_daily_special_shop/'免费'");
    // The offer changes under the open detail, whose button still carries the action from before.
    pushSpecials({FREE_BOX}, FREE_BOX);
    // Made before the tap, so that the line logged by the purchase is caught.
    const test::LogCapture log;
    client.tap("imgbtnOpen");
    EXPECT_THAT(peer.takeRequests(), IsEmpty());
    EXPECT_TRUE(log.contains("daily special 3 is no longer for sale"));
}

TEST_F(Shop, ABigBoxIsCheckedByItsDetailAndAGoldPackAtItsTile)
{
    // One diamond short of 2500. The detail opens all the same, and its button does the refusing.
    pushWealth(5000, 2499);
    client.tap("pnlBigShopDetail/'2500'");
    EXPECT_EQ(client.text("view_reward_box_detail/textnumCost"), "2500");
    client.tap("imgbtnOpen");
    EXPECT_EQ(client.text("textMessage"), "您的钻石不足!");
    client.tap("imgbtnOK");
    EXPECT_THAT(peer.takeRequests(), IsEmpty());

    pushWealth(5000, 59);
    // A gold pack has no detail in between: the message comes straight from tapping the tile.
    client.tap("pnl_gold_box_shop/'60'");
    EXPECT_EQ(client.text("textMessage"), "您的钻石不足!");
    client.tap("imgbtnOK");
    pushWealth(5000, 60);
    client.tap("pnl_gold_box_shop/'60'");
    EXPECT_THAT(peer.takeRequests(), ElementsAre("rpc_server_market_buy(1,1001,1,0)"));
}

TEST_F(Shop, TheBundleShowsItsDiscountAndFormerPriceAndLeavesNothingOfAnEarlierOne)
{
    pushBundle(GOLD_AND_BOX);
    // 80 per cent of the price is shown as 100 - 80 = 20 off, and the former price below as 12 /
    // 0.8 = 15.00.
    EXPECT_EQ(text("textMultiplePrice"), "20%↓");
    EXPECT_EQ(text("textnumPrice") + text("textPriceUnit"), "12￥");
    EXPECT_EQ(text("textnumPrePrice"), "15.00");
    // Counts the plus signs between rewards by their texture, as they have no text to look for.
    // Only direct children of the button are looked at.
    const auto separators = [&] {
        return std::ranges::count_if(client.get("spbtnBox").getChildren(), [](const host::NodePtr& node) {
            const auto* sprite = dynamic_cast<const host::Sprite*>(node.get());
            return sprite && sprite->getTexturePath() == "sprite/page_shop/limit_discount_add_res.png";
        });
    };
    EXPECT_EQ(client.count("spbtnBox/textName"), 2);
    EXPECT_EQ(separators(), 1);
    // The box goes without frame and background, the gold keeps its own.
    EXPECT_EQ(client.count("spbtnBox/imgBg"), 1);

    // One reward after two: the second name and the separator must both be gone.
    pushBundle(BOX_ALONE);
    EXPECT_EQ(client.count("spbtnBox/textName"), 1);
    EXPECT_EQ(separators(), 0);
    // The reward tile, two levels above its name, stands in the middle when it is alone.
    EXPECT_EQ(client.get("spbtnBox/textName").getParent()->getParent()->getPosition().x,
              client.get("spbtnBox").getContentSize().width / 2);
}

TEST_F(Shop, TheInfoButtonShowsTheBundlesBoxAndBuysItThroughTheServer)
{
    pushBundle(GOLD_AND_BOX);
    client.tap("spbtnInfo");
    // The gold comes first in the bundle, so the second name is the box's, and that is the one the
    // detail shows.
    EXPECT_EQ(client.text("view_reward_box_detail/textName"), client.text("spbtnBox/textName#2"));
    EXPECT_EQ(client.text("view_reward_box_detail/textCostDesc"), "购买");
    client.tap("imgbtnOpen");
    EXPECT_THAT(peer.takeRequests(), ElementsAre("rpc_server_market_limit_discount_buy(1)"));

    // The same bundle pushed again as bought: its button turns grey and a tap sends nothing.
    pushBundle(GOLD_AND_BOX, true);
    EXPECT_TRUE(client.get("spbtnBox").isGray());
    client.tap("spbtnBox");
    EXPECT_THAT(peer.takeRequests(), IsEmpty());
}

TEST_F(Shop, ABoughtBundleShowsItsContentsAndSellsThemNoMore)
{
    pushBundle(GOLD_AND_BOX, true);
    client.tap("spbtnInfo");
    EXPECT_EQ(client.text("view_reward_box_detail/textName"), client.text("spbtnBox/textName#2"));
    // The contents stay open to view after the purchase; only the button that buys is grey.
    EXPECT_TRUE(client.get("view_reward_box_detail/imgbtnOpen").isGray());
    client.tap("imgbtnOpen");
    EXPECT_THAT(peer.takeRequests(), IsEmpty());
    client.tapAt({10, 10});
    // Fatal, because the second half opens a detail of the same name and must not find this one.
    ASSERT_FALSE(client.has("view_reward_box_detail"));

    // Bought for money while its detail stood open.
    pushBundle(GOLD_AND_BOX);
    client.tap("spbtnInfo");
    EXPECT_FALSE(client.get("view_reward_box_detail/imgbtnOpen").isGray());
    // The detail opened with a live button, so the purchase itself has to notice that the bundle
    // is sold.
    pushBundle(GOLD_AND_BOX, true);
    const test::LogCapture log;
    client.tap("imgbtnOpen");
    EXPECT_THAT(peer.takeRequests(), IsEmpty());
    EXPECT_TRUE(log.contains("bundle 1 is no longer for sale"));
}

// Builds its own client instead of using the fixture, as it needs to hand in a channel.
TEST(ShopOfAChannel, WhoseMarketTheTablesLackLeavesTheDiamondPacksOutAndTheRestOfTheShopStanding)
{
    // Asked for as long as the session lives, so made before it.
    ChannelRow channel;
    // The function returns a reference to the local row, so later changes to channel are seen the
    // next time it is called.
    test::OfflineClient offline(host::Size(), [&channel]() -> const ChannelRow& { return channel; });
    channel = currentChannel();
    channel.market = 99'999;
    test::Client& client = offline.client;
    // Starts before the scene is shown, because the line it looks for is logged while the shop is
    // built.
    test::LogCapture log;
    client.show<MainScene>();
    test::openPage(client, "shop");
    // The section itself stays in the list; only its area of tiles is missing.
    EXPECT_TRUE(client.has("page_shop/pnl_diamonds_box_shop"));
    EXPECT_FALSE(client.has("pnl_diamonds_box_shop/pnlShopDetail"));
    EXPECT_THAT(log.lines(), Contains(HasSubstr("market 99999 is not in cfg_market")));
    // The same lack in the passes' list leaves them without a price.
    channel.senior = 99'998;
    // This push makes the passes draw again, now with the changed row.
    offline.peer.push(pto::rpc_client_honor_token_info{});
    EXPECT_EQ(client.text("pnl_senior_box_shop/pnlNomalShopDetail"), "");
    // The gold packs still have their price, so one missing list does not spoil the other
    // sections.
    EXPECT_EQ(client.text("pnl_gold_box_shop/'60'"), "60");
}

TEST_F(Shop, AnOwnedPassIsGreyAndInertWhileTheOtherStillSells)
{
    // The same push three times over: the single request below shows that repeated pushes do not
    // make one tap buy more than once.
    for (int push = 0; push < 3; ++push)
        peer.push(pto::rpc_client_honor_token_info{.kind = 2});
    client.tap("pnl_senior_box_shop/pnlNomalShopDetail/'128￥'");
    client.tap("pnl_senior_box_shop/pnlNomalShopDetail/'18￥'");
    // Only the pass for 18 was bought; the tap on the owned one sent nothing.
    EXPECT_THAT(peer.takeRequests(), ElementsAre(R"(rpc_server_shop_buy("com.kq.vq.pvp",1))"));
    EXPECT_TRUE(client.get("pnl_senior_box_shop/pnlNomalShopDetail/'128￥'").getParent()->getParent()->isGray());
}

TEST_F(Shop, TheEmojiPackShowsItsEmojiOnceKnownAndGreysOnceOwned)
{
    // Adds up the children of the five slots, so 5 stands for one animation in each.
    const auto animations = [&] {
        int count = 0;
        for (int slot = 1; slot <= 5; ++slot)
            count += static_cast<int>(client.get(T("imgEmoticon%d", slot)).getChildren().size());
        return count;
    };
    EXPECT_EQ(animations(), 0);
    peer.push(pto::rpc_client_emoji_info{});
    // A repeated push must not put a second animation into a slot, which would make the sum 10.
    peer.push(pto::rpc_client_emoji_info{});
    EXPECT_EQ(animations(), 5);

    pushWealth(5000, 499);
    client.tap("imgbtnEmoticon");
    EXPECT_EQ(client.text("textMessage"), "您的钻石不足!");
    client.tap("imgbtnOK");
    pushWealth(5000, 500);
    client.tap("imgbtnEmoticon");
    EXPECT_THAT(peer.takeRequests(), ElementsAre("rpc_server_emoji_buy(1)"));

    // The list holds the ids owned; 1 is the id that the purchase above asked for.
    peer.push(pto::rpc_client_emoji_info{{1}});
    EXPECT_TRUE(client.get("imgbtnEmoticon").isGray());
    EXPECT_TRUE(client.get("imgEmoticon3").isGray());
    client.tap("imgbtnEmoticon");
    EXPECT_THAT(peer.takeRequests(), IsEmpty());
}

TEST_F(Shop, OffersThatTheTablesLackOrTooManyOfThemLeaveTheSectionUsable)
{
    // Round brackets make forty copies of one id; braces would make a list of two numbers.
    std::vector<int> ids(40, CARDS_FOR_GOLD);
    ids.push_back(100'000);
    ids.push_back(-3);
    pushSpecials(ids);
    // Of 42 offers the two with unknown ids are skipped, and the forty equal ones each get a tile.
    EXPECT_EQ(tiles(client.get("pnl_daily_special_shop/pnlShopDetail")).size(), 40U);
    pushBundle(100'000);
    pushSpecials({});
    // With an unknown bundle the info button sends nothing, so the refresh is the only request
    // found below.
    client.tap("spbtnInfo");
    client.tap("spbtnResetShop");
    EXPECT_THAT(peer.takeRequests(), ElementsAre("rpc_server_market_daily_special_refresh()"));
}

TEST_F(Shop, APushThatTakesTheTileAwayWhileItIsPressedBuysNothing)
{
    pushSpecials({FREE_DIAMONDS, CARDS_FOR_GOLD});
    // Kept as a point, because the tile will be gone before the finger lifts.
    const host::Vec2 tile = test::Client::centerOf(client.get("pnl_daily_special_shop/'免费'"));
    // Queued instead of pushed, so that it arrives while the tile is held down.
    peer.queue(pto::rpc_client_market_daily_special_info{});
    // A drag from a point to itself is a press held in place and then let go.
    client.drag(tile, tile, 0.1, 0.3);
    EXPECT_THAT(peer.takeRequests(), IsEmpty());
    EXPECT_FALSE(client.has("pnl_daily_special_shop/pnlShopDetail"));
}

// The shop page of the base fixture is still on the scene, so a tile needs a name that no widget
// there has.
struct GoodsTiles : Shop {
    /// Puts the tile on the screen under that name, so that paths find its widgets.
    template <class Tile>
    Tile& place(const std::string& name)
    {
        // The scene owns the tile, and the reference holds as long as the tile stays on it.
        auto& tile = host::director().getRunningScene()->addChild(host::make<Tile>(), 100);
        tile.setName(name);
        tile.setPosition(540, 960);
        return tile;
    }
};

TEST_F(GoodsTiles, AGoodsTileShowsItsCountCostAndIcon)
{
    auto& tile = place<ShopItem>("tile");
    // A count of 1 is not written and a cost of 0 reads as free. A price text takes the place of
    // the cost, so the 5 diamonds of the last case do not show.
    const struct {
        Goods goods;
        std::string texts;
        bool showsBall;
    } cases[] = {
        {{.key = "gold", .num = 1, .costKey = "diamond", .costNum = 0}, "免费", false},
        {{.key = "QX0003", .num = 2, .costKey = "gold", .costNum = 220}, "X2|220", true},
        {{.key = item_key::ROYAL_TOKEN, .num = 1, .costKey = "diamond", .costNum = 5, .price = "128￥"},
         "128￥",
         false},
    };
    // One tile serves all cases, so whatever the one before showed, such as the ball of the
    // second, must be gone after setData.
    for (const auto& [goods, texts, showsBall] : cases) {
        tile.setData(goods);
        EXPECT_EQ(client.text("tile"), texts) << goods.key;
        EXPECT_EQ(client.has("tile/ball"), showsBall) << goods.key;
        // The moru icon has a spIcon of its own.
        const auto& icon = Widgets(tile, "tile").get<host::Sprite>("spIcon");
        // Exactly one of ball and icon is on show; an icon without a texture counts as hidden.
        EXPECT_EQ(icon.isVisible() && !icon.getTexturePath().empty(), !showsBall) << goods.key;
    }
    tile.setData({.key = "box201", .num = 1, .costKey = "diamond", .costNum = 150});
    // A box's icon is drawn at half its size.
    EXPECT_EQ(Widgets(tile, "tile").get("spIcon").getScale(), 0.5);
}

TEST_F(GoodsTiles, APackTileSpellsOutItsContents)
{
    auto& tile = place<ShopItem1>("pack");
    tile.setData({.key = "gold", .num = 10000, .costKey = "diamond", .costNum = 500});
    EXPECT_EQ(client.text("pack/textDetailDesc"), "10000金币");

    tile.setData({.key = "box201", .num = 1, .costKey = "diamond", .costNum = 150});
    const std::string line = client.text("pack/textDetailDesc");
    // Three commas mean four parts, and the next check makes sure that none of them is empty.
    EXPECT_EQ(std::ranges::count(line, ','), 3) << line;
    EXPECT_FALSE(line.starts_with(",") || line.ends_with(",") || line.find(",,") != std::string::npos) << line;
    EXPECT_NE(line.find("295金币"), std::string::npos) << line;
}

TEST_F(GoodsTiles, ABundleRewardTileOfABoxShowsOnlyItsIcon)
{
    auto& tile = place<ShopItem2>("reward");
    tile.setData("box201", 1);
    // Called after setData, so it hides a count that has already been filled in.
    tile.hideAll();
    EXPECT_FALSE(client.has("reward/textNum"));
    // With the rest hidden, the tile takes the size of its icon, so a layout by getSize leaves no
    // room for the hidden parts.
    EXPECT_EQ(tile.getSize(), Widgets(tile, "reward").get("spImgIcon").getContentSize());
}

} // namespace
} // namespace moru
