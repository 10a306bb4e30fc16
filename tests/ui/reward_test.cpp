/*
 * Opens the reward pop-ups on an offline client and reads them back from the node tree by view
 * name and label text. The fixture shows the main scene first. A test then opens a pop-up, runs
 * the client so that it can settle, and compares cell positions, texts or which views exist. Views
 * are looked up by name, so one pop-up is closed before the next opens, or a lookup could find the
 * older one.
 */
#include "scene/main_scene.h"
#include "support/client/offline_client.h"
#include "ui/main_scene/pop_layer/reward_box_detail_panel.h"
#include "ui/main_scene/pop_layer/reward_pop_layers.h"

#include <gmock/gmock.h>

namespace moru {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using Places = std::vector<host::Vec2>;

struct Reward : testing::Test, test::OfflineClient {
    Reward() { client.show<MainScene>(); }

    // Positions are relative to the panel and come in child order. The matchers compare in order
    // too, so a test checks which cell takes which slot.
    Places cellPlaces(std::string_view panel) const
    {
        Places places;
        for (const host::NodePtr& cell : client.get(panel).getChildren())
            places.push_back(cell->getPosition());
        return places;
    }

    /// Opens the detail and presses its button: whether the action ran, and the message that came up.
    std::pair<bool, std::string> press(const Cost& cost)
    {
        // The callback holds a reference to this local, so it may only run before press returns.
        bool confirmed = false;
        RewardBoxDetail::open("box204", cost, [&] { confirmed = true; });
        client.run(test::Client::settleSeconds);
        // Read before the tap, because the tap closes the detail and the button goes with it.
        caption = client.text("imgbtnOpen");
        client.tap("imgbtnOpen");
        const bool isClosed = !client.has("view_reward_box_detail");
        // No message box gives an empty string, which is what the cases that pass expect.
        std::string message = client.has("textMessage") ? client.text("textMessage") : "";
        if (!message.empty())
            client.tap("imgbtnOK");
        // EXPECT rather than ASSERT, as a fatal assertion cannot stand in a function that returns
        // a value.
        EXPECT_TRUE(isClosed);
        return {confirmed, message};
    }

    // Left by the last press for the test to compare; the next press overwrites it.
    std::string caption;
};

TEST_F(Reward, TheBoxDetailPutsTheCurrencyLargeAndTheCardsInTheirSlots)
{
    RewardBoxDetail::open("box204");
    client.run(test::Client::settleSeconds);
    // The large cell comes first, then the cards row by row: x 240 and 540 at y 110, then the same
    // two at y 0.
    EXPECT_THAT(cellPlaces("view_reward_box_detail/pnlInner"),
                ElementsAre(host::Vec2(-10, -20), host::Vec2(240, 110), host::Vec2(540, 110), host::Vec2(240, 0),
                            host::Vec2(540, 0)));
    EXPECT_EQ(client.text("view_reward_box_detail/textnumAdd"), "+3200");
    client.tap("spbtnClose");

    // A card and diamonds: the card names the detail and takes the single slot beside the diamonds.
    RewardBoxDetail::open(ItemList{{"QX0005", 3}, {"diamond", 60}, {"gold", 9}, {"skin1", 1}});
    client.run(test::Client::settleSeconds);
    // Four entries go in but two cells come out: the gold and the skin get none beside a card and
    // diamonds.
    EXPECT_THAT(cellPlaces("view_reward_box_detail/pnlInner"), ElementsAre(host::Vec2(125, -20), host::Vec2(390, 55)));
    EXPECT_EQ(client.text("view_reward_box_detail/textnumAdd"), "+60");
    EXPECT_EQ(client.text("view_reward_box_detail/textnumNum"), "X3");
    EXPECT_EQ(client.text("view_reward_box_detail/textName"), client.text("view_reward_box_detail/textBallName"));
    client.tap("spbtnClose");

    // A key that opens no detail; nothing is left to close afterwards.
    RewardBoxDetail::open("gold");
    client.run(test::Client::settleSeconds);
    EXPECT_FALSE(client.has("view_reward_box_detail"));
}

TEST_F(Reward, AChanceCellOpensTheBubbleOfItsChances)
{
    RewardBoxDetail::open("box203");
    client.run(test::Client::settleSeconds);
    EXPECT_EQ(client.count("view_reward_box_detail/spbtnTip"), 1);
    client.tap("view_reward_box_detail/spbtnTip");
    // The text of a view is that of its labels joined by a bar, here the name and the chance.
    EXPECT_EQ(client.text("view_rate_ball_show"), "随机摩露|25%");
    client.tapAt({100, 100});
    EXPECT_FALSE(client.has("view_rate_ball_show"));
    client.tap("spbtnClose");

    // Two chances of one kind, the last a certain moru, which names the bubble.
    RewardBoxDetail::open("box303");
    client.run(test::Client::settleSeconds);
    client.tap("view_reward_box_detail/spbtnTip");
    // A quoted path segment matches a label by its text. Two chances need one such word between
    // them.
    EXPECT_EQ(client.count("view_rate_ball_show/'或'"), 1);
    EXPECT_EQ(client.text("view_rate_ball_show/textTitle"), "确定摩露");
    const host::Node& bubble = client.get("view_rate_ball_show/imgBg");
    const host::Node& tip = client.get("view_reward_box_detail/spbtnTip");
    // The bubble stands centred over the button that opened it, within one unit.
    EXPECT_NEAR(test::Client::centerOf(bubble).x, test::Client::centerOf(tip).x, 1);
}

TEST_F(Reward, TheBoxDetailsButtonChecksTheCostAndAlwaysCloses)
{
    // Where a cost has a third number, that is what counts against the second: 39 of 40 is
    // refused, 3 of 3 is enough. The caption depends on the key: money and diamonds have their
    // own, and for diamonds it is the amount itself.
    const struct {
        Cost cost;
        std::string caption;
        bool confirms;
        std::string message;
    } cases[] = {
        {{cost_key::MONEY, 600}, "购买", true, ""},
        {{"honor", 100000}, "开启", false, "您的荣誉不足!"},
        {{cost_key::QX_CARD_NUM, 40, 39}, "开启", false, "您的摩露数量不足!"},
        {{cost_key::WIN_NUM, 3, 3}, "开启", true, ""},
        {{"diamond", 20}, "20", true, ""},
        {{"diamond", 100000}, "100000", false, "您的钻石不足!"},
    };
    for (const auto& [cost, expectedCaption, confirms, message] : cases) {
        SCOPED_TRACE(cost.key + " " + std::to_string(cost.num));
        // Must come before the caption check, since press is what fills caption.
        EXPECT_EQ(press(cost), std::pair(confirms, message));
        EXPECT_EQ(caption, expectedCaption);
    }

    // A tap outside the detail closes it without running the action.
    bool confirmed = false;
    RewardBoxDetail::open("box204", {}, [&] { confirmed = true; });
    client.run(test::Client::settleSeconds);
    client.tapAt({10, 10});
    EXPECT_FALSE(client.has("view_reward_box_detail"));
    EXPECT_FALSE(confirmed);
}

TEST_F(Reward, TheCardsStandInOneOrTwoCentredRows)
{
    // Card n has the amount n, so a count label tells which card it belongs to.
    const auto cards = [](int count) {
        ItemList list;
        for (int type = 1; type <= count; ++type)
            list.push_back({item_key::ofMoru(type), type});
        return list;
    };
    // Turns column and row into positions by the size of the first cell shown, so the strip must
    // be open and hold a cell. Row 0 is the lower one. With five columns, two cards in a row start
    // at (5 - 2) / 2 = 1.5 and a single one stands at 2.
    const auto places = [&](std::vector<std::pair<double, int>> cells) {
        const host::Size cell = client.get("view_reward_show/pnlListView").getChildren().front()->getContentSize();
        Places result;
        for (const auto& [column, row] : cells)
            result.emplace_back(column * cell.width, row * cell.height);
        return result;
    };

    RewardShowPopLayer::open(cards(1), ItemAmount{"gold", 30});
    client.run(test::Client::settleSeconds);
    EXPECT_THAT(cellPlaces("view_reward_show/pnlListView"), ElementsAreArray(places({{2, 0}})));
    EXPECT_EQ(client.text("pnlBottonBg"), "30");
    // Copied as a number, because the strip is gone once the view closes.
    const double stripTop = client.get("view_reward_show/pnlListView").getPosition().y;
    client.tap("imgbtnOpen");

    RewardShowPopLayer::open(cards(4));
    client.run(test::Client::settleSeconds);
    EXPECT_THAT(cellPlaces("view_reward_show/pnlListView"),
                ElementsAreArray(places({{1.5, 1}, {2.5, 1}, {1.5, 0}, {2.5, 0}})));
    EXPECT_FALSE(client.has("pnlBottonBg"));
    // A second row moves the strip down by 100.
    EXPECT_EQ(client.get("view_reward_show/pnlListView").getPosition().y, stripTop - 100);
    client.tap("imgbtnOpen");

    // Of twelve cards, the first ten fill both rows.
    RewardShowPopLayer::open(cards(12));
    client.run(test::Client::settleSeconds);
    EXPECT_THAT(
        cellPlaces("view_reward_show/pnlListView"),
        ElementsAreArray(places({{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}})));
    // The tenth count label reads X10, so the cards left out are the last two.
    EXPECT_EQ(client.text("view_reward_show/pnlListView/textNum#10"), "X10");
}

TEST_F(Reward, TheBoxBurstsOnceAfterTwoSecondsIntoTheReward)
{
    OpenBoxPopLayer::open({.other = ItemAmount{"diamond", 80}});
    // Just short of the two seconds; the tap after it must not bring the reward forward.
    client.run(1.9);
    client.tapAt({10, 10});
    EXPECT_TRUE(client.has("view_open_box"));
    EXPECT_FALSE(client.has("view_reward_show1"));
    // Brings the time run to 2.1 seconds, past the burst.
    client.run(0.2);
    EXPECT_EQ(client.count("view_reward_show1"), 1);
    // A further second shows that the box has gone and that no second reward came up.
    client.run(1);
    EXPECT_FALSE(client.has("view_open_box"));
    EXPECT_EQ(client.count("view_reward_show1"), 1);
    EXPECT_EQ(client.text("view_reward_show1/textnumCost"), "80");
}

} // namespace
} // namespace moru
