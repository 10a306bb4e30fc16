/*
 * Plays shop purchases by touch against a server and checks both sides of each: what the page and
 * the user data show, and how many requests went out. The fixture enters the main scene and opens
 * the shop before each test, and its log capture is what the request counts are read from. Counts
 * run from the start of a test, so a check after a second tap expects the same total as before it.
 * Since answers come later, tests wait on a visible change before counting or tapping on.
 */
#include "host/node/sprite.h"
#include "module/network/server_stubs.h"
#include "module/user/user.h"
#include "support/client/main_scene.h"
#include "support/client/rewards.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace moru {
namespace {

struct ShopErrands : testing::Test, test::OnlineClient {
    explicit ShopErrands(const std::vector<std::string>& serverOptions = {"--no-notices"}) : OnlineClient(serverOptions)
    {
        test::enterMainScene(client);
        test::openPage(client, "shop");
    }

    /// How many times the client has sent that request so far.
    long sent(std::string_view request) const
    {
        // The direction mark and the opening bracket pin the whole name, so a request whose name
        // merely starts or ends with this one is not counted.
        const std::string line = T("[C->S] %s(", request);
        return std::ranges::count_if(log.lines(),
                                     [&](const std::string& text) { return text.find(line) != std::string::npos; });
    }

    bool isGray(std::string_view path) const { return client.get(path).isGray(); }

    // Stays void because ASSERT_TRUE returns without a value. The wait matters: the amount is
    // changed on the server, and a tap made before it arrives would be judged by the old balance.
    void setDiamonds(int amount)
    {
        moru::server().send(pto::rpc_server_execute{T("set diamond %s", amount)});
        ASSERT_TRUE(client.waitUntil([&] { return gUser().getDiamond() == amount; }));
    }

    test::LogCapture log;
};

TEST_F(ShopErrands, BuyABoxAndSeeItsCards)
{
    const int diamonds = gUser().getDiamond();
    client.tap("pnl_royal_box_shop/pnlNomalShopDetail/'150'");
    EXPECT_EQ(client.text("view_reward_box_detail/textnumCost"), "150");
    client.tap("imgbtnOpen");
    client.waitFor("view_reward_show");
    EXPECT_GT(client.count("view_reward_show/textName"), 0);
    EXPECT_EQ(sent("rpc_server_market_buy"), 1);
    EXPECT_EQ(client.text("topNode/textnumDiamond"), std::to_string(diamonds - 150));
}

TEST_F(ShopErrands, TooFewDiamondsAreRefusedWithNothingSent)
{
    // One below the price of 150, as 59 is one below 60 further down, so a check that is off by
    // one would let the purchase through.
    setDiamonds(149);
    client.tap("pnl_royal_box_shop/pnlNomalShopDetail/'150'");
    client.tap("imgbtnOpen");
    EXPECT_EQ(client.text("textMessage"), "您的钻石不足!");
    client.tap("imgbtnOK");

    // A pack is checked at the tile, without a detail in between.
    setDiamonds(59);
    client.tap("pnl_gold_box_shop/'60'");
    EXPECT_EQ(client.text("textMessage"), "您的钻石不足!");
    client.tap("imgbtnOK");

    // Gives a request that is sent late the time to reach the log before zero is expected.
    client.run(1);
    EXPECT_EQ(sent("rpc_server_market_buy"), 0);
    EXPECT_EQ(gUser().getDiamond(), 59);
}

TEST_F(ShopErrands, ADailySpecialIsBoughtOnceAndThenShownAsBought)
{
    const std::string offer = "pnl_daily_special_shop/'免费'";
    // The tile is two levels above its price label. The pointer is held across the purchase, so
    // the page must turn this same node gray and not build a new one.
    const host::Node* tile = client.get(offer).getParent()->getParent();
    ASSERT_FALSE(tile->isGray());
    client.tap(offer);
    test::confirmIfBox(client);
    ASSERT_TRUE(client.waitUntil([&] { return tile->isGray(); }));
    EXPECT_EQ(sent("rpc_server_market_daily_special_buy"), 1);

    test::closeRewards(client);
    client.tap(offer);
    client.run(1);
    EXPECT_EQ(sent("rpc_server_market_daily_special_buy"), 1);
}

TEST_F(ShopErrands, TheBundleIsBoughtThroughItsDetailAndThenShownAsBought)
{
    ASSERT_FALSE(isGray("spbtnBox"));
    client.tap("spbtnInfo");
    EXPECT_EQ(client.text("view_reward_box_detail/textCostDesc"), "购买");
    client.tap("imgbtnOpen");
    ASSERT_TRUE(client.waitUntil([&] { return isGray("page_shop/spbtnBox"); }));
    EXPECT_EQ(sent("rpc_server_market_limit_discount_buy"), 1);

    // Its contents are still shown, but not sold a second time.
    test::closeRewards(client);
    client.tap("spbtnInfo");
    EXPECT_EQ(client.text("view_reward_box_detail/textCostDesc"), "购买");
    client.tap("imgbtnOpen");
    client.run(1);
    EXPECT_EQ(sent("rpc_server_market_limit_discount_buy"), 1);
}

TEST_F(ShopErrands, TheBundleButtonPaysForItOnce)
{
    client.tap("spbtnBox");
    ASSERT_TRUE(client.waitUntil([&] { return isGray("page_shop/spbtnBox"); }));
    client.tap("spbtnBox");
    client.run(1);
    // The button may pay by either request, so the sum is checked: 1 + 0 and 0 + 1 pass, while a
    // second order from the second tap would make 2.
    EXPECT_EQ(sent("rpc_server_internal_buy_product") + sent("rpc_server_pay_create_order"), 1);
}

/// Days as short as this let the client's clock, which a test steps faster than the server's, outrun the day.
struct ShortDays : ShopErrands {
    static constexpr int daySeconds = 30;
    ShortDays() : ShopErrands({"--no-notices", "--day-seconds", std::to_string(daySeconds)}) {}
};

TEST_F(ShortDays, ACountdownThatEndsAsksOnceAndTheAnswerStartsItAgain)
{
    const auto& countdown = dynamic_cast<const host::Label&>(client.get("pnl_daily_special_shop/textTime"));
    ASSERT_FALSE(countdown.getString().empty());
    // 31 seconds on the client outlast a 30-second day, however much of it was left when the page
    // opened.
    client.run(daySeconds + 1);
    EXPECT_EQ(sent("rpc_server_market_daily_special_info"), 1);
    EXPECT_TRUE(client.waitUntil([&] { return !countdown.getString().empty(); }));
    // Still one in total, so the answer that refilled the label did not set off another request.
    EXPECT_EQ(sent("rpc_server_market_daily_special_info"), 1);
}

} // namespace
} // namespace moru
