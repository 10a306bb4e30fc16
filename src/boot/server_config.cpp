/*
 * Turns the server's JSON into plain fields, tolerating absent keys, and can afterwards redirect
 * them for a build under review.
 */
#include "boot/server_config.h"

#include "tool/json_view.h"

#include <algorithm>

namespace moru {
namespace {

// Compared with the channel id as a whole, not as prefixes.
constexpr std::array<std::string_view, 7> REVIEW_CHANNELS = {
    "pwosg_10012version_", "pwosg_10024version_", "pwosg_10034version_", "pwosg_10035version_",
    "pwosg_10052version_", "pwosg_10053version_", "pwosg_10054version_",
};

} // namespace

ServerConfig ServerConfig::read(const JsonView& json)
{
    const auto text = [&](std::string_view key) { return json.getOr<std::string>(key, ""); };
    const auto asReceived = [&](std::string_view key) { return json.find(key) ? json[key].dump() : ""; };
    // The suffix is added only to an address that is there: "_hd" alone would no longer be empty
    // and so would not turn patching off.
    const auto updateURL = text("updateURL");
    return {
        .isMaintenance = json.getOr("isMaintenance", false),
        .gVersion = text("gVersion"),
        .updateURL = updateURL.empty() ? "" : updateURL + "_hd",
        .vupdateURL = text("vupdateURL"),
        .gMinAppVersion = text("gMinAppVersion"),
        .appURL = text("appURL"),
        .gVerifyVersion = text("gVerifyVersion"),
        .gServerList = asReceived("gServerList"),
        .gVerifyServerList = asReceived("gVerifyServerList"),
        .gPayServer = text("gPayServer"),
        .gIsExtendZip = json.getOr("gIsExtendZip", false),
        .extendZipURL = text("extendZipURL"),
        .gBRANCH = text("gBRANCH"),
    };
}

void ServerConfig::enterReviewMode(std::string_view channelId, std::string installedVersion)
{
    gServerList = gVerifyServerList;
    gIsAppstoreVerify = true;
    gPayServer = "verify";
    // A channel outside the list gets the installed version as the server's, so there is nothing
    // newer to patch to. A listed one keeps the server's version and takes the review address if
    // there is one, without the "_hd" suffix.
    if (std::ranges::find(REVIEW_CHANNELS, channelId) == REVIEW_CHANNELS.end())
        gVersion = std::move(installedVersion);
    else if (!vupdateURL.empty())
        updateURL = vupdateURL;
}

} // namespace moru
