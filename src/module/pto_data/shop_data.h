/// Turns a tap on a product that costs money into a purchase. The goods arrive later, as a reward message.
#pragma once

#include "host/action/scheduler.h"
#include "module/network/pto_pushes.h"
#include "module/pto_data/base_pto_data.h"
#include "module/pto_data/channel_source.h"

namespace moru {

namespace host {
class Device;
}
class ServerStubs;
class Shell;
class User;

class ShopData final : public BasePtoData<> {
public:
    /// Values of the setting gAuthType.
    static constexpr int PLATFORM_NONE = 0;
    static constexpr int PLATFORM_MIVO = 1;

    ShopData(pto::HandlerRegistry& handlers, ServerStubs& server, const User& user, Shell& shell, host::Device& device,
             host::Scheduler& scheduler, ChannelSource channel = currentChannel);

    void buy(const std::string& productId);
    /// True while a payment through a store or a channel is under way.
    bool inPurchase() const { return _inPurchase; }

    /// Asks the server for an order, unless a payment is under way.
    void createOrder(const std::string& productId);
    /// Hands an order to the channel's kit.
    void qskPay(const std::string& orderId, const std::string& productId, const std::string& productName, double price,
                const std::string& payServer);
    /// Reports a delivered purchase to the device's analytics.
    void markResetApiPurchase(const std::string& productId);

private:
    void rpc_client_pay_create_order(const pto::rpc_client_pay_create_order& message);
    void rpc_client_pay_sent(const pto::rpc_client_pay_sent& message);
    bool mayPay(const std::string& productId);
    void buyFromAppStore(const std::string& productId);
    void buyFromSecondStore(const std::string& productId);
    bool paysByAppStore() const;
    std::optional<double> storePrice(const std::string& productId) const;
    double listPrice(const ProductRow& product) const;

    ServerStubs& _server;
    const User& _user;
    Shell& _shell;
    host::Device& _device;
    host::Scheduler& _scheduler;
    ChannelSource _channel;
    bool _inPurchase = false;
    host::Timer _payTimeout;
};

ShopData& shop_data();

} // namespace moru
