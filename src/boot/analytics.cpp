/*
 * Builds the update flow's events and sends them off without waiting for an answer.
 * sendDownloadEvent() fills in a fixed set of properties and passes them to sendTGALog(), which
 * wraps them with the account, address and time into JSON and posts it. flurryTrackEvent() goes
 * its own way, through the native kit of the phone.
 */
#include "boot/analytics.h"

#include "boot/update_http.h"
#include "tool/settings.h"

#include <nlohmann/json.hpp>

#include <ctime>

namespace moru {
namespace {

using host::DevicePlatform;

// The QQ build is asked about first, so without its kit it has no id, whatever the device. On iOS
// a stored gUdid goes before the device's own id. Null means that nothing is reported.
std::optional<std::string> accountId(const UpdateContext& context)
{
    host::Device& device = context.platform.device();
    if (context.isQQGame())
        return device.qqGameKit() ? std::optional(device.qqGameKit()->getId()) : std::nullopt;
    if (context.isOn(DevicePlatform::Android)) {
        const auto id = device.getAndroidID().value_or("yeb_fourth_test_log_null_udid_android_1");
        return id.empty() ? "yeb_fourth_test_log_null_udid_android_2" : id;
    }
    if (context.isOn(DevicePlatform::Ios)) {
        const auto id = settings().gUdid.empty() ? device.getOpenUDID() : settings().gUdid;
        return id.empty() ? "yeb_fourth_test_log_null_udid_ios" : id;
    }
    return std::nullopt;
}

std::string localTime(std::time_t time)
{
    std::tm fields{};
    localtime_r(&time, &fields);
    std::array<char, 32> text{};
    // strftime returns the number of characters written, which becomes the string's length; the 19
    // of this format fit the buffer.
    return {text.data(), std::strftime(text.data(), text.size(), "%Y-%m-%d %H:%M:%S", &fields)};
}

} // namespace

void sendTGALog(const UpdateContext& context, std::string_view eventName, EventProperties properties)
{
    const auto account = accountId(context);
    if (!account || settings().TGA_URL.empty())
        return;

    nlohmann::json event = {
        {"#type", "track"},
        {"#account_id", *account},
        {"#ip", context.shell.clientIP()},
        {"#time", localTime(context.platform.device().time())},
        {"#event_name", eventName},
    };
    // Replaces a property of the same name from the caller.
    properties["sub_channel"] = context.platform.device().GetSubChannelID();
    for (const auto& property : properties)
        std::visit([&](const auto& value) { event["properties"][property.first] = value; }, property.second);

    auto request = updateRequest(context, settings().TGA_URL);
    request.postBody = "appid=" + (context.isQQGame() ? settings().TGA_QQ_APP_ID : settings().TGA_APP_ID) +
                       "&&data=" + event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    context.platform.http().sendAndForget(std::move(request));
}

void sendDownloadEvent(const UpdateContext& context, std::string_view eventName, int percentage, bool isFirstRun)
{
    sendTGALog(context, eventName,
               {
                   {"download_percent", percentage},
                   {"is_first_run", isFirstRun ? 1 : 0},
                   {"channel", context.shell.buildChannel},
                   {"region", "CN"},
                   {"center_lv", 0},
                   {"user_lv", 0},
                   {"is_newbie", 0},
               });
}

void flurryTrackEvent(const UpdateContext& context, const std::string& name)
{
    constexpr std::size_t ANDROID_ARGUMENTS = 9;
    host::AnalyticsKit* kit = context.platform.device().analyticsKit();
    if (kit && context.isOn(DevicePlatform::Android)) {
        // The call gets all nine arguments: the name comes first and the other eight stay empty.
        std::vector<std::string> arguments(ANDROID_ARGUMENTS);
        arguments.front() = name;
        kit->callStaticMethod("com/vek/game/utils/sdk/Statistics", "flurryTrackEvent", arguments);
    } else if (kit && context.isOn(DevicePlatform::Ios)) {
        std::map<std::string, std::string> record{{"event", name}};
        // These keys go along with empty values; only "event" carries something.
        for (const char* key : {"Account Name", "User Name", "Guild ID", "Guild Level", "Player level",
                                "Player Townhall level", "Tutorial complete", "Product ID"})
            record[key] = "";
        kit->logEvent(record);
    }
}

} // namespace moru
