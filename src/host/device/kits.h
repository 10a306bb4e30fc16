/// The payment, account and analytics kits that a phone build may link. A desktop has none of them.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace moru::host {

/// Purchases of the pay type "appstore".
class StoreKit {
public:
    virtual ~StoreKit() = default;

    virtual bool hasError() const = 0;
    virtual bool areProductsLoaded() const = 0;
    virtual bool isQueueReady() const = 0;
    virtual bool hasUnfinishedTransaction() const = 0;
    /// Nothing for a product that the kit has not loaded.
    virtual std::optional<double> getPrice(const std::string& productId) const = 0;
    virtual void purchase(const std::string& productId) = 0;
};

/// Purchases of the pay type "amazon".
class SecondStoreKit {
public:
    virtual ~SecondStoreKit() = default;

    virtual void purchase(const std::string& productId, const std::string& payload) = 0;
};

struct ChannelOrder {
    std::int64_t uid = 0;
    std::string orderId;
    std::string productId;
    std::string productName;
    double price = 0;
    std::string payServer;

    bool operator==(const ChannelOrder&) const = default;
};

/// The kit of a distribution partner.
class ChannelKit {
public:
    virtual ~ChannelKit() = default;

    virtual bool isAccountBarredFromPaying() const = 0;
    /// The charge limit. When it refuses, the kit shows its own hint.
    virtual bool mayCharge(const std::string& productId) = 0;
    virtual void pay(const ChannelOrder& order) = 0;
    /// The role is a JSON text; see utils::sendRoleInfo.
    virtual void createRole(std::int64_t uid, const std::string& role) = 0;
};

/// The account kit of the QQ game hall.
class QQGameKit {
public:
    virtual ~QQGameKit() = default;

    virtual std::string getId() const = 0;
};

struct PurchaseReport {
    std::string productId;
    double price = 0;
    std::string currency;

    bool operator==(const PurchaseReport&) const = default;
};

/// The phone's native analytics.
class AnalyticsKit {
public:
    virtual ~AnalyticsKit() = default;

    virtual void reportAttribution(const PurchaseReport& purchase) = 0;
    virtual void reportPayment(const PurchaseReport& purchase) = 0;
    /// Android: calls a static method of a bridge class that takes texts.
    virtual void callStaticMethod(const std::string& className, const std::string& method,
                                  const std::vector<std::string>& arguments) = 0;
    /// iOS: logs one event record.
    virtual void logEvent(const std::map<std::string, std::string>& record) = 0;
};

} // namespace moru::host
