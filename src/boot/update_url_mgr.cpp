#include "boot/update_url_mgr.h"

#include "boot/update_context.h"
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

std::string regionAndPlatform(const UpdateContext& context)
{
    return T("%s/%s", getSoundKind(context.channelId()), getPlatform(context));
}

std::string inVersion(const UpdateContext& context, std::string_view path)
{
    return T("%s/%s/%s", context.config.updateURL, escapeUrlPath(context.config.gVersion), escapeUrlPath(path));
}

/// For a file that changes under the same name.
std::string uncached(const UpdateContext& context, std::string_view url)
{
    return T("%s?v=%d", url, context.platform.device().time());
}

} // namespace

std::string_view getSoundKind(std::string_view channelId)
{
    for (const Region& region : regions)
        if (std::ranges::find(region.channels, channelId) != region.channels.end())
            return region.name;
    return "cn";
}

std::string_view getPlatform(const UpdateContext& context)
{
    const auto platform = context.platform.device().platform();
    return platform == host::DevicePlatform::Windows ? "win32" : host::platformName(platform);
}

std::string getConfigURL(const UpdateContext& context)
{
    return uncached(context,
                    T("%s/%s/%s/config.json", settings().SERVER_CONFIG_URL, settings().gArea, context.channelId()));
}

std::string getUpdateInfoURL(const UpdateContext& context)
{
    return inVersion(context, T("updateInfo/%s/%s", regionAndPlatform(context), FILE_TABLE_NAME));
}

std::string getRealURL(const UpdateContext& context, std::string_view path)
{
    constexpr std::string_view SOUND = "sound";
    if (path == FILE_TABLE_NAME)
        return getUpdateInfoURL(context);
    if (path.substr(0, path.find('/')) == SOUND)
        return inVersion(context, T("%s/%s%s", SOUND, regionAndPlatform(context), path.substr(SOUND.size())));
    return inVersion(context, path);
}

std::string getRealURL(const UpdateContext& context, std::string_view path, std::string_view version)
{
    return getRealURL(context, path) + "?version=" + escapeUrlPath(version);
}

std::string getScriptURL(const UpdateContext& context, std::string_view path)
{
    constexpr std::string_view CONFIG = "config";
    auto base = settings().SERVER_CONFIG_URL;
    if (const auto position = base.rfind(CONFIG); position != std::string::npos)
        base.replace(position, CONFIG.size(), "scripts");
    if (settings().IS_HD_VERSION)
        base += "_hd";
    return uncached(context, T("%s/%s/%s", base, settings().gArea, escapeUrlPath(path)));
}

std::string getExtendZipURL(const UpdateContext& context)
{
    return T("%s/%s", context.config.extendZipURL, escapeUrlPath(context.root.package().extend_info.value().name));
}

std::string getExpansionURL(const UpdateContext& context)
{
    return T("%s/expansion.%s.zip", context.config.extendZipURL, context.root.package().version);
}

std::string getExpansionConfigURL(const UpdateContext& context)
{
    return uncached(context, context.config.extendZipURL + "/expansion.json");
}

std::string getLangConfigURL(const UpdateContext& context)
{
    return uncached(context, context.config.updateURL + "/lang/config.json");
}

std::string getLangPatchConfigURL(const UpdateContext& context, std::string_view lang)
{
    return uncached(context, T("%s/lang/%s/patch.json", context.config.updateURL, escapeUrlPath(lang)));
}

std::string getLangPackURL(const UpdateContext& context, std::string_view lang, std::string_view version)
{
    return T("%s/lang/%s/%s.zip", context.config.updateURL, escapeUrlPath(lang), escapeUrlPath(version));
}

std::string_view getfilename(std::string_view url)
{
    return url.substr(url.rfind('/') + 1);
}

} // namespace moru::update_url_mgr
