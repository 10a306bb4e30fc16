/// What the client asks of the machine it runs on: its identity, its clocks and the services that only a phone has.
#pragma once

#include "host/device/kits.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace moru::host {

enum class DevicePlatform { Linux, Mac, Windows, Android, Ios };

/// "linux", "mac", "windows", "android" or "ios".
std::string_view platformName(DevicePlatform platform);

enum class NetworkStatus { Offline, Mobile, WiFi };

struct LocalNotification {
    int id = 0;
    std::string text;
    std::chrono::seconds delay{};
    /// 0 shows it once.
    std::chrono::seconds repeatInterval{};
};

/// The services of a phone answer "not available" unless a subclass provides them.
class Device {
public:
    Device() = default;
    virtual ~Device() = default;
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    virtual DevicePlatform platform() const = 0;
    /// The user's locale, such as "en-US".
    virtual std::string language() const = 0;
    /// An identifier that stays the same from one start to the next.
    virtual std::string getOpenUDID() = 0;
    /// The version of the installed application, "a.b.c".
    virtual std::string VekGetAppVersion() const = 0;
    virtual NetworkStatus networkStatus() const { return NetworkStatus::WiFi; }

    /// Wall-clock time in whole seconds since 1970.
    virtual std::int64_t time() const;
    /// A clock that never goes back, in milliseconds from an arbitrary start.
    virtual std::int64_t milliseconds() const;
    /// The processor time that this process has used, in seconds.
    virtual double processorTime() const;

    /// Opens an http or https address in the system browser. Anything else is refused with false.
    bool openURL(const std::string& url);

    virtual std::optional<std::string> getAndroidID() { return std::nullopt; }
    virtual void addSkipBackupAttributeToItemAtPath(const std::filesystem::path& /*filepath*/) {}
    virtual std::string GetSubChannelID() const { return {}; }
    /// Passes a diagnostic text to the host's message reporter.
    virtual void sendMsgToServer(const std::string& /*text*/) {}
    virtual void scheduleNotification(const LocalNotification& /*notification*/) {}
    virtual void cancelNotifications() {}

    virtual StoreKit* storeKit() { return nullptr; }
    virtual SecondStoreKit* secondStoreKit() { return nullptr; }
    virtual ChannelKit* channelKit() { return nullptr; }
    virtual QQGameKit* qqGameKit() { return nullptr; }
    virtual AnalyticsKit* analyticsKit() { return nullptr; }

private:
    virtual bool launchBrowser(const std::string& url) = 0;
};

} // namespace moru::host
