/*
 * Checks the shop from its offers to the reported payment. The `ShopPage` tests push market
 * messages and read the page's records, or buy in the build's default settings, where a tap
 * becomes a request to the server. The `Payment` tests use a shop with its own channel row and
 * scheduler, in which a purchase passes a series of checks and then goes to a store or, through an
 * order from the server, to the channel. That shop keeps a purchase open and refuses further ones
 * until it ends, so the order of taps, messages and clock steps matters.
 */
#include "module/network/handler_registry.h"
#include "module/network/server_stubs.h"
#include "module/pto_data/page_shop_data.h"
#include "module/pto_data/shop_data.h"
#include "module/session_test.h"

namespace moru::test {
namespace {

using namespace pto;
using ShopPage = SessionTest;

// Has to be a product the tables know, as orders and deliveries for unknown products are ignored.
constexpr auto PRODUCT = "com.kq.vq.30";

/// A build that pays through a platform. Its store takes the place of the session's, to have a channel of its own.
struct Payment : SessionTest {
    // The members, `shop` among them, are built before this body runs, so the shop has to read
    // these settings when it is used and not when it is constructed.
    Payment()
    {
        settings().CLIENT_VERSION = 2;
        settings().gAuthType = 5;
        settings().gPayServer = "east";
    }

    // Declared ahead of `shop`, which reaches both this row and the scheduler by reference and so
    // must be destroyed before them. Tests change the row after construction.
    ChannelRow channel{.currency = "CNY"};
    host::Scheduler scheduler;
    ShopData shop{
        handlers(), server(), gUser(), ui, device, scheduler, [this]() -> const ChannelRow& { return channel; }};
};

TEST_F(ShopPage, OffersAreThoseTheTablesKnowAndEndWithTheFirstSent)
{
    PageShopData& page = page_shop_data();
    // Id 9999 is not in the tables, so the offer is 2, the first one known. The time still comes
    // from the first entry sent, known or not: 60 - 10 leaves 50, not 890.
    peer.push(rpc_client_market_limit_discount_info{{{9999, 0, 60}, {2, 0, 900}, {3, 0, 900}}});
    // Id 0 is dropped and the rest are sorted by id, each keeping its own value. The time is again
    // that of the first entry sent: 30 - 10 = 20.
    peer.push(rpc_client_market_daily_special_info{{{5, 1, 30}, {0, 0, 0}, {4, 0, 0}, {3, 0, 0}}});
    device.nowMs += 10'000;
    EXPECT_EQ(page.getLimitDiscountShopInfo().value().id, 2);
    EXPECT_EQ(page.getLimitDiscountLeftTime(), 50);
    EXPECT_THAT(each(page.getDailySpecialShopInfo(), &DailySpecialOffer::id), ElementsAre(3, 4, 5));
    EXPECT_THAT(each(page.getDailySpecialShopInfo(), &DailySpecialOffer::value), ElementsAre(0, 0, 1));
    EXPECT_EQ(page.getDailySpecialLeftTime(), 20);

    peer.push(rpc_client_market_limit_discount_info{});
    EXPECT_FALSE(page.getLimitDiscountShopInfo());
    EXPECT_EQ(page.getLimitDiscountLeftTime(), 0);

    // A negative time means no refresh and leaves `updateTime` empty; 5 is turned into a moment on
    // the device's clock.
    peer.push(rpc_client_market_info{.marketType = 1, .secondsToRefresh = -1});
    peer.push(rpc_client_market_info{.marketType = 2, .secondsToRefresh = 5});
    EXPECT_FALSE(page.getMarketRecord(1)->updateTime);
    EXPECT_EQ(page.getMarketRecord(2)->updateTime, device.time() + 5);
}

TEST_F(ShopPage, SectionsAndPriceListsStandInTheOrderOfTheTables)
{
    using enum ShopSectionId;
    PageShopData& page = page_shop_data();
    std::vector<int> positions;
    const auto note = [&](const auto& change) { positions.push_back(change.index); };
    const auto onInsert = page.regPtoCallBack<page_shop_panel_insert_item>(note);
    const auto onRemove = page.regPtoCallBack<page_shop_panel_remove_item>(note);
    // The repeated calls report nothing, so five calls give three positions. The senior box leaves
    // position 5 and returns at 4, because the limited discount at 1 has gone in between.
    page.removeShopId(SEC_SENIOR_BOX_SHOP);
    page.removeShopId(SEC_SENIOR_BOX_SHOP);
    page.removeShopId(SEC_LIMIT_DISCOUNT_SHOP);
    page.insertShopId(SEC_SENIOR_BOX_SHOP);
    page.insertShopId(SEC_SENIOR_BOX_SHOP);
    EXPECT_THAT(positions, ElementsAre(5, 1, 4));

    EXPECT_THAT(each(page.getRoyalBoxCfgData().nomalShopData, &BoxPriceEntry::pid), ElementsAre(2001, 2002, 2003));
    EXPECT_THAT(each(page.getRoyalBoxCfgData().bigShopData, &BoxPriceEntry::pid), ElementsAre(2004));
    EXPECT_THAT(each(page.getGoldBoxCfgData(), &BoxPriceEntry::pid), ElementsAre(1001, 1002, 1003));
    EXPECT_EQ(page.getDiamondsBoxProductByIndex(2), PRODUCT);
    EXPECT_EQ(page.getSeniorBoxProductByIndex(1), "com.kq.vq.pass");
}

TEST_F(ShopPage, TheShippedBuildSendsOneRequestForEachTap)
{
    shop_data().buy(PRODUCT);
    // Nothing blocks the second tap here, unlike in the `Payment` tests: both requests go out.
    shop_data().buy(PRODUCT);
    EXPECT_EQ(peer.takeRequests(), std::vector<std::string>(2, R"(rpc_server_internal_buy_product("com.kq.vq.30"))"));
}

TEST_F(Payment, TheChecksRefuseInTheirOrder)
{
    // All the causes are set at once, so the toast that appears shows which check comes first. The
    // area is checked at two points: "dev" gives the first refusal and "ali" the fourth. Exceeding
    // the charge limit refuses without a toast.
    channel.payType = "appstore";
    settings().gArea = "dev";
    settings().gAuthType = ShopData::PLATFORM_NONE;
    device.channel.barred = device.store.error = device.store.unfinishedTransaction = true;
    device.channel.withinChargeLimit = device.store.queueReady = false;

    // Each step names the refusal that is due and then removes its cause.
    const std::pair<std::vector<std::string>, std::function<void()>> steps[] = {
        {{"暂无商品"}, [&] { settings().gArea = "ali"; }},
        {{"错误代码011，请更换设备后再次充值。"}, [&] { device.channel.barred = false; }},
        {{"充值暂未开放"}, [&] { settings().gAuthType = 5; }},
        {{"此功能测试服未开放，请到正式服体验。"}, [&] { settings().gArea = ""; }},
        {{}, [&] { device.channel.withinChargeLimit = true; }},
        {{"无法连接到iTunes Store，请稍后重试"}, [&] { device.store.error = false; }},
        {{"正在初始化商店，请稍后重试"}, [&] { device.store.queueReady = true; }},
        {{"正在处理未完成订单，请稍后重试"}, [&] { device.store.unfinishedTransaction = false; }},
    };
    for (const auto& [toasts, mend] : steps) {
        shop.buy(PRODUCT);
        // Taking the toasts out empties the list, so that each step is compared with its own
        // toasts only.
        EXPECT_EQ(std::exchange(ui.toasts, {}), toasts);
        mend();
    }
    EXPECT_THAT(device.store.purchases, IsEmpty());

    shop.buy(PRODUCT);
    // Ignored, because the purchase above is still open until the server's clear arrives.
    shop.buy(PRODUCT);
    EXPECT_THAT(device.store.purchases, ElementsAre(PRODUCT));
    peer.push(rpc_client_pay_clear{});
    channel.payType = "amazon";
    EXPECT_FALSE(shop.inPurchase());
    shop.buy(PRODUCT);
    EXPECT_THAT(device.secondStore.purchases, ElementsAre(testing::Pair(PRODUCT, "")));
}

TEST_F(Payment, AChannelOrderBlocksTheNextUntilTwoSecondsAfterThePayCall)
{
    shop.buy(PRODUCT);
    shop.buy(PRODUCT);
    EXPECT_THAT(peer.takeRequests(), ElementsAre(R"(rpc_server_pay_create_order("com.kq.vq.30"))"));

    // An order for an unknown product does not reach the channel; only o2 and o3 are found there.
    peer.push(rpc_client_pay_create_order{"o1", "unknown"});
    peer.push(rpc_client_pay_create_order{"o2", PRODUCT});
    // The two seconds run from the pay call for o2: at 1.9 the shop is still blocked, at 2.1 it is
    // free.
    scheduler.advance(1.9);
    EXPECT_TRUE(shop.inPurchase());
    scheduler.advance(0.2);
    EXPECT_FALSE(shop.inPurchase());

    // On this platform the order goes out with an empty name and an amount of 0, where o2 carried
    // "500钻石" and 30.
    device.kind = host::DevicePlatform::Android;
    settings().gAuthType = ShopData::PLATFORM_MIVO;
    peer.push(rpc_client_pay_create_order{"o3", PRODUCT});
    EXPECT_THAT(device.channel.orders, ElementsAre(host::ChannelOrder{1001, "o2", PRODUCT, "500钻石", 30, "east"},
                                                   host::ChannelOrder{1001, "o3", PRODUCT, "", 0, "east"}));
}

TEST_F(Payment, ADeliveryIsReportedAtThePriceThatWasPaid)
{
    int deliveries = 0;
    const auto onSent = gEventMgr.regEvent(gEventConst::PAY_SENT, [&] { ++deliveries; });
    // Differs from the 30 of the channel order, so the report shows which price was used: 30 for
    // the first delivery, and the store's 4.99 once the channel pays through "appstore".
    device.store.prices[PRODUCT] = 4.99;
    peer.push(rpc_client_pay_sent{"unknown"});
    peer.push(rpc_client_pay_sent{PRODUCT});
    channel.payType = "appstore";
    peer.push(rpc_client_pay_sent{PRODUCT});
    // Three messages but two deliveries: the unknown product raises no event and is not reported.
    EXPECT_EQ(deliveries, 2);
    EXPECT_THAT(each(device.analytics.payments, &host::PurchaseReport::price), ElementsAre(30, 4.99));
    EXPECT_EQ(device.analytics.attributions, device.analytics.payments);
}

} // namespace
} // namespace moru::test
