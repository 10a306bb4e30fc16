/*
 * A purchase leaves buy() by a route that depends on the settings and on the channel's payType:
 * the server's internal purchase, one of the two store kits, or an order that the server creates
 * and the channel's kit charges. The last three share _inPurchase, which is raised when a payment
 * starts and lowered by a server message or, on the channel route, by a timer. The server's later
 * word that the goods were sent fires an event and a report to analytics.
 */
#include "module/pto_data/shop_data.h"

#include "host/device/device.h"
#include "module/network/handler_registry.h"
#include "module/network/server_stubs.h"
#include "module/shell/shell.h"
#include "module/user/user.h"
#include "tool/event_mgr.h"
#include "tool/logger.h"

namespace moru {
namespace {

/// A channel's kit never says how a payment ended, so the next one is allowed after this long.
constexpr double CHANNEL_PAY_SECONDS = 2;

} // namespace

ShopData::ShopData(pto::HandlerRegistry& handlers, ServerStubs& server, const User& user, Shell& shell,
                   host::Device& device, host::Scheduler& scheduler, ChannelSource channel)
    : _server(server), _user(user), _shell(shell), _device(device), _scheduler(scheduler), _channel(std::move(channel))
{
    handlers.add(*this, &ShopData::rpc_client_pay_create_order);
    handlers.add(*this, &ShopData::rpc_client_pay_sent);
    // buyFromAppStore() and buyFromSecondStore() start no timer of their own, so they rely on this
    // message to lower the flag.
    handlers.add<pto::rpc_client_pay_clear>([this](const auto& /*message*/) { _inPurchase = false; });
}

void ShopData::buy(const std::string& productId)
{
    const std::string& area = settings().gArea;
    // In these two areas a product needs a store price to get any further. A device without a
    // store kit has no prices, so there every product stops here.
    if ((area == "dev" || area == "test") && !storePrice(productId)) {
        _shell.tellMe(T("暂无商品"));
        return;
    }
    // This route comes before mayPay() and leaves _inPurchase alone, so each call sends a request.
    if (settings().CLIENT_VERSION == 1) {
        _server.send(pto::rpc_server_internal_buy_product{productId});
        return;
    }
    if (!mayPay(productId))
        return;

    if (paysByAppStore())
        buyFromAppStore(productId);
    else if (_channel().payType == "amazon")
        buyFromSecondStore(productId);
    else
        createOrder(productId);
}

void ShopData::createOrder(const std::string& productId)
{
    // std::exchange raises the flag and gives its old value in one step, so a second tap before
    // the answer sends nothing.
    if (!std::exchange(_inPurchase, true))
        _server.send(pto::rpc_server_pay_create_order{productId});
}

void ShopData::qskPay(const std::string& orderId, const std::string& productId, const std::string& productName,
                      double price, const std::string& payServer)
{
    if (host::ChannelKit* kit = _device.channelKit())
        kit->pay({_user.getUid(), orderId, productId, productName, price, payServer});
    else
        _shell.tellMe(T("充值暂未开放"));
    // The timer runs with or without a kit. createOrder() raised the flag before the order
    // existed, and while it stays up no further order can be asked for.
    _payTimeout = _scheduler.after(CHANNEL_PAY_SECONDS, [this] { _inPurchase = false; });
}

void ShopData::markResetApiPurchase(const std::string& productId)
{
    const ProductRow* product = loadCfg<cfg_ios_iap>().find(productId);
    host::AnalyticsKit* analytics = _device.analyticsKit();
    if (!product || !analytics)
        return;
    // The report prefers what the store charged: with a store price of 4.99 and a list price of 6
    // it carries 4.99, and without a store price it carries 6.
    const auto paid = paysByAppStore() ? storePrice(productId) : std::nullopt;
    const host::PurchaseReport report{productId, paid.value_or(listPrice(*product)), _channel().currency};
    analytics->reportAttribution(report);
    analytics->reportPayment(report);
}

void ShopData::rpc_client_pay_create_order(const pto::rpc_client_pay_create_order& message)
{
    const Settings& values = settings();
    // These orders go out with an empty name and a price of 0. The branch comes before the table
    // lookup, so it needs no row for the product.
    if (_device.platform() == host::DevicePlatform::Android && values.gAuthType == PLATFORM_MIVO) {
        qskPay(message.orderId, message.productId, "", 0, values.gPayServer);
        return;
    }
    const ProductRow* product = loadCfg<cfg_ios_iap>().find(message.productId);
    if (!product) {
        gLogger::error("create order, no platform ");
        return;
    }
    if (!paysByAppStore()) {
        // A TEST_PRICE above 0 replaces the list price: 0.01 charges 0.01 for a product listed at
        // 6, while 0 leaves the 6.
        const double price = values.TEST_PRICE > 0 ? values.TEST_PRICE : listPrice(*product);
        qskPay(message.orderId, message.productId, product->product_name, price, values.gPayServer);
    } else if (host::StoreKit* kit = _device.storeKit()) {
        kit->purchase(message.productId);
    }
}

void ShopData::rpc_client_pay_sent(const pto::rpc_client_pay_sent& message)
{
    // An unknown product stops before the event, so listeners hear only of products in the table.
    if (!loadCfg<cfg_ios_iap>().find(message.productId)) {
        gLogger::error("pay sent, no platform ");
        return;
    }
    gEventMgr.trigEvent(gEventConst::PAY_SENT, message.productId);
    markResetApiPurchase(message.productId);
}

// The first check that fails shows its message and ends the search. A refusal by the kit's own
// mayCharge() shows none from here, and without a kit that last check passes.
bool ShopData::mayPay(const std::string& productId)
{
    host::ChannelKit* kit = _device.channelKit();
    if (kit && kit->isAccountBarredFromPaying())
        _shell.tellMe(T("错误代码011，请更换设备后再次充值。"));
    else if (settings().gAuthType == PLATFORM_NONE)
        _shell.tellMe(T("充值暂未开放"));
    else if (settings().gArea == "ali")
        _shell.tellMe(T("此功能测试服未开放，请到正式服体验。"));
    else
        return !kit || kit->mayCharge(productId);
    return false;
}

void ShopData::buyFromAppStore(const std::string& productId)
{
    host::StoreKit* kit = _device.storeKit();
    // The kit must be working, then loaded, then idle. Its unfinished transactions are asked for
    // besides _inPurchase, because that flag starts out false in each new session.
    if (!kit || kit->hasError()) {
        _shell.tellMe(T("无法连接到iTunes Store，请稍后重试"));
    } else if (!kit->areProductsLoaded() || !kit->isQueueReady()) {
        _shell.tellMe(T("正在初始化商店，请稍后重试"));
    } else if (kit->hasUnfinishedTransaction() || _inPurchase) {
        _shell.tellMe(T("正在处理未完成订单，请稍后重试"));
    } else {
        _inPurchase = true;
        kit->purchase(productId);
    }
}

void ShopData::buyFromSecondStore(const std::string& productId)
{
    host::SecondStoreKit* kit = _device.secondStoreKit();
    if (!kit) {
        _shell.tellMe(T("充值暂未开放"));
        return;
    }
    _inPurchase = true;
    kit->purchase(productId, "");
}

bool ShopData::paysByAppStore() const
{
    return _channel().payType == "appstore";
}

std::optional<double> ShopData::storePrice(const std::string& productId) const
{
    const host::StoreKit* kit = _device.storeKit();
    return kit ? kit->getPrice(productId) : std::nullopt;
}

double ShopData::listPrice(const ProductRow& product) const
{
    // A product without a price in the channel's currency counts as 0.
    return product.price(_channel().currency).value_or(0);
}

} // namespace moru
