/// A device, kits and an audio output that do nothing but remember what was asked of them.
#pragma once

#include "host/audio/audio.h"
#include "host/device/device.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace moru::test {

// The flags are answers that the test sets. By default the store is ready to sell, with its
// products loaded and nothing unfinished.
struct RecordingStoreKit final : host::StoreKit {
    bool hasError() const override { return error; }
    bool areProductsLoaded() const override { return productsLoaded; }
    bool isQueueReady() const override { return queueReady; }
    bool hasUnfinishedTransaction() const override { return unfinishedTransaction; }
    // Only notes the request: no flag changes, and no outcome is reported from here.
    void purchase(const std::string& productId) override { purchases.push_back(productId); }

    std::optional<double> getPrice(const std::string& productId) const override
    {
        // A product without an entry gives no price at all, which differs from a price of 0.
        return prices.contains(productId) ? std::optional(prices.at(productId)) : std::nullopt;
    }

    bool error = false;
    bool productsLoaded = true;
    bool queueReady = true;
    bool unfinishedTransaction = false;
    std::map<std::string, double> prices;
    std::vector<std::string> purchases;
};

// Each purchase is kept as a pair, the product first and the payload second.
struct RecordingSecondStoreKit final : host::SecondStoreKit {
    void purchase(const std::string& productId, const std::string& payload) override
    {
        purchases.emplace_back(productId, payload);
    }

    std::vector<std::pair<std::string, std::string>> purchases;
};

// The two permissions do not affect pay(): an order is recorded even when barred is true, so a
// test can notice a caller that did not ask first.
struct RecordingChannelKit final : host::ChannelKit {
    bool isAccountBarredFromPaying() const override { return barred; }
    // One answer for all products; the id plays no part.
    bool mayCharge(const std::string& /*productId*/) override { return withinChargeLimit; }
    void pay(const host::ChannelOrder& order) override { orders.push_back(order); }
    void createRole(std::int64_t uid, const std::string& role) override { roles.emplace_back(uid, role); }

    bool barred = false;
    bool withinChargeLimit = true;
    std::vector<host::ChannelOrder> orders;
    std::vector<std::pair<std::int64_t, std::string>> roles;
};

struct FixedQQGameKit final : host::QQGameKit {
    std::string getId() const override { return id; }

    std::string id = "qq-player";
};

// Each kind of report has its own list. The order within a list is the order of the calls, but the
// order between lists is not kept.
struct RecordingAnalyticsKit final : host::AnalyticsKit {
    struct StaticCall {
        std::string className;
        std::string method;
        std::vector<std::string> arguments;
    };

    void reportAttribution(const host::PurchaseReport& purchase) override { attributions.push_back(purchase); }
    void reportPayment(const host::PurchaseReport& purchase) override { payments.push_back(purchase); }
    void logEvent(const std::map<std::string, std::string>& record) override { events.push_back(record); }

    void callStaticMethod(const std::string& className, const std::string& method,
                          const std::vector<std::string>& arguments) override
    {
        // Class, method and arguments stay separate, so a test can compare them one by one.
        staticCalls.push_back({className, method, arguments});
    }

    std::vector<host::PurchaseReport> attributions;
    std::vector<host::PurchaseReport> payments;
    std::vector<StaticCall> staticCalls;
    std::vector<std::map<std::string, std::string>> events;
};

/// Its clocks stand still until the test moves them.
struct RecordingDevice final : host::Device {
    host::DevicePlatform platform() const override { return kind; }
    std::string language() const override { return locale; }
    std::string getOpenUDID() override { return openUdid; }
    std::string VekGetAppVersion() const override { return appVersion; }
    host::NetworkStatus networkStatus() const override { return network; }
    // Whole seconds, with the rest cut off: 1'700'000'000'999 ms still gives 1'700'000'000.
    std::int64_t time() const override { return nowMs / 1000; }
    std::int64_t milliseconds() const override { return nowMs; }
    // Follows the same nowMs but keeps the fraction, so adding 500 to nowMs moves it on by 0.5.
    // Work done by the real processor does not show here.
    double processorTime() const override { return static_cast<double>(nowMs) / 1000; }
    std::optional<std::string> getAndroidID() override { return androidId; }
    std::string GetSubChannelID() const override { return subChannel; }

    void addSkipBackupAttributeToItemAtPath(const std::filesystem::path& file) override { notBackedUp.push_back(file); }
    void sendMsgToServer(const std::string& text) override { reports.push_back(text); }
    void scheduleNotification(const host::LocalNotification& note) override { notifications.push_back(note); }
    // Empties the list, so notifications holds what is still scheduled and not all that ever was.
    void cancelNotifications() override { notifications.clear(); }

    // The kits are members of the device: the pointers are never null and are valid as long as the
    // device lives.
    host::StoreKit* storeKit() override { return &store; }
    host::SecondStoreKit* secondStoreKit() override { return &secondStore; }
    host::ChannelKit* channelKit() override { return &channel; }
    host::QQGameKit* qqGameKit() override { return &qqGame; }
    host::AnalyticsKit* analyticsKit() override { return &analytics; }

    host::DevicePlatform kind = host::DevicePlatform::Linux;
    std::string locale = "zh-CN";
    std::string openUdid = "test-udid";
    std::string appVersion = "1.0.0";
    std::string subChannel = "test-sub-channel";
    // Without a value until the test sets one, unlike the texts above.
    std::optional<std::string> androidId;
    host::NetworkStatus network = host::NetworkStatus::WiFi;
    // The single source of all three clocks, in milliseconds. Adding 1000 moves time() on by one
    // second.
    std::int64_t nowMs = 1'700'000'000'000;

    std::vector<std::string> openedUrls;
    std::vector<std::filesystem::path> notBackedUp;
    std::vector<std::string> reports;
    std::vector<host::LocalNotification> notifications;
    RecordingStoreKit store;
    RecordingSecondStoreKit secondStore;
    RecordingChannelKit channel;
    FixedQQGameKit qqGame;
    RecordingAnalyticsKit analytics;

private:
    // Returning true tells the caller that the page was opened, though only the address is noted.
    bool launchBrowser(const std::string& url) override
    {
        openedUrls.push_back(url);
        return true;
    }
};

// Calls that are not overridden here keep the behaviour of SilentAudio and leave no record.
struct RecordingAudio final : host::SilentAudio {
    // Music and effects share one list when preloaded, in the order of the calls.
    void preloadMusic(const std::string& path) override { preloaded.push_back(path); }
    void preloadEffect(const std::string& path) override { preloaded.push_back(path); }
    // Only the latest track is kept, whereas effects add up, repeats included.
    void playMusic(const std::string& path) override { music = path; }
    void playEffect(const std::string& path) override { effects.push_back(path); }
    void onEnterBackground() override { isPaused = true; }
    void onEnterForeground() override { isPaused = false; }

    std::vector<std::string> preloaded;
    std::string music;
    std::vector<std::string> effects;
    // Follows the last move between background and foreground. It does not hold back recording: an
    // effect played while paused is still listed.
    bool isPaused = false;
};

} // namespace moru::test
