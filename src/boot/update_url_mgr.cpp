#include "boot/update_url_mgr.h"

#include "boot/update_root.h"
#include "host/net/http_client.h"
#include "tool/language.h"
#include "tool/settings.h"

#include <algorithm>
#include <vector>

namespace moru::update_url_mgr {
namespace {

using host::escapeUrlPath;

struct Region {
    std::string_view name;
    std::vector<std::string_view> channels;
};

const std::vector<Region> regions = {
    {"en",
     {"pwopp_10042version_", "pwopp_10057version_", "pwopp_12002version_", "pwopp_20187version_", "pwopp_20189version_",
      "pwosg_10029version_", "pwosg_10037version_", "pwosg_20097version_", "pwosg_20104version_"}},
    {"id", {"pwopp_10047version_", "pwopp_20147version_"}},
    {"tw", {"pwopp_20063version_", "pwopp_20064version_", "pwosg_10012version_", "pwosg_20009version_"}},
    {"jp", {"pwopp_20086version_", "pwosg_10024version_"}},
    {"kor",
     {"pwopp_20087version_", "pwopp_20088version_", "pwopp_20089version_", "pwopp_20090version_", "pwopp_20161version_",
      "pwopp_20179version_", "pwosg_10025version_"}},
    {"vn", {"pwopp_20100version_", "pwosg_10034version_", "pwosg_10035version_"}},
    {"hk", {"pwosg_10011version_", "pwosg_20004version_", "pwosg_20005version_"}},
    {"th",
     {"pwosg_10052version_", "pwosg_10053version_", "pwosg_10054version_", "pwosg_20121version_",
      "pwosg_20122version_"}},
};

std::string regionAndPlatform(const PatchSite& site)
{
    return T("%s/%s", getSoundKind(site.channelId), getPlatform(site.platform));
}

std::string inVersion(const ServerConfig& config, std::string_view path)
{
    return T("%s/%s/%s", config.updateURL, escapeUrlPath(config.gVersion), escapeUrlPath(path));
}

/// For a file that changes under the same name.
std::string uncached(std::string_view url, std::int64_t now)
{
    return T("%s?v=%d", url, now);
}

} // namespace

std::string_view getSoundKind(std::string_view channelId)
{
    for (const Region& region : regions)
        if (std::ranges::find(region.channels, channelId) != region.channels.end())
            return region.name;
    return "cn";
}

std::string_view getPlatform(host::DevicePlatform platform)
{
    return platform == host::DevicePlatform::Windows ? "win32" : host::platformName(platform);
}

std::string getConfigURL(std::string_view channelId, std::int64_t now)
{
    return uncached(T("%s/%s/%s/config.json", settings().SERVER_CONFIG_URL, settings().gArea, channelId), now);
}

std::string getUpdateInfoURL(const PatchSite& site)
{
    return inVersion(site.config, T("updateInfo/%s/%s", regionAndPlatform(site), FILE_TABLE_NAME));
}

std::string getRealURL(const PatchSite& site, std::string_view path)
{
    constexpr std::string_view SOUND = "sound";
    if (path == FILE_TABLE_NAME)
        return getUpdateInfoURL(site);
    if (path.substr(0, path.find('/')) == SOUND)
        return inVersion(site.config, T("%s/%s%s", SOUND, regionAndPlatform(site), path.substr(SOUND.size())));
    return inVersion(site.config, path);
}

std::string getRealURL(const PatchSite& site, std::string_view path, std::string_view version)
{
    return getRealURL(site, path) + "?version=" + escapeUrlPath(version);
}

std::string getScriptURL(std::string_view path, std::int64_t now)
{
    constexpr std::string_view CONFIG = "config";
    auto base = settings().SERVER_CONFIG_URL;
    if (const auto position = base.rfind(CONFIG); position != std::string::npos)
        base.replace(position, CONFIG.size(), "scripts");
    if (settings().IS_HD_VERSION)
        base += "_hd";
    return uncached(T("%s/%s/%s", base, settings().gArea, escapeUrlPath(path)), now);
}

std::string getExtendZipURL(const ServerConfig& config, std::string_view archiveName)
{
    return T("%s/%s", config.extendZipURL, escapeUrlPath(archiveName));
}

std::string getExpansionURL(const ServerConfig& config, std::string_view packageVersion)
{
    return T("%s/expansion.%s.zip", config.extendZipURL, packageVersion);
}

std::string getExpansionConfigURL(const ServerConfig& config, std::int64_t now)
{
    return uncached(config.extendZipURL + "/expansion.json", now);
}

std::string getLangConfigURL(const ServerConfig& config, std::int64_t now)
{
    return uncached(config.updateURL + "/lang/config.json", now);
}

std::string getLangPatchConfigURL(const ServerConfig& config, std::string_view lang, std::int64_t now)
{
    return uncached(T("%s/lang/%s/patch.json", config.updateURL, escapeUrlPath(lang)), now);
}

std::string getLangPackURL(const ServerConfig& config, std::string_view lang, std::string_view version)
{
    return T("%s/lang/%s/%s.zip", config.updateURL, escapeUrlPath(lang), escapeUrlPath(version));
}

std::string_view getfilename(std::string_view url)
{
    return url.substr(url.rfind('/') + 1);
}

} // namespace moru::update_url_mgr
