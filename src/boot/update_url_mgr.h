/// The addresses of the update server, made of what each is given. docs/updates.md shows them as a tree.
#pragma once

#include "boot/server_config.h"
#include "host/device/device.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace moru::update_url_mgr {

/// Where the files of a version are for this client: the server's word, and the region and platform whose sounds and
/// file table it takes.
struct PatchSite {
    const ServerConfig& config;
    std::string channelId;
    host::DevicePlatform platform;
};

/// The region whose sounds a channel gets.
std::string_view getSoundKind(std::string_view channelId);
std::string_view getPlatform(host::DevicePlatform platform);

/// Those that take `now`, the device's time, are of files that change under the same name: the time makes each
/// request a new address to a cache.
std::string getConfigURL(std::string_view channelId, std::int64_t now);
std::string getUpdateInfoURL(const PatchSite& site);
std::string getRealURL(const PatchSite& site, std::string_view path);
/// The same, with the query that makes each content of a file a different address to a cache.
std::string getRealURL(const PatchSite& site, std::string_view path, std::string_view version);
/// A file beside the script list.
std::string getScriptURL(std::string_view path, std::int64_t now);

std::string getExtendZipURL(const ServerConfig& config, std::string_view archiveName);
std::string getExpansionURL(const ServerConfig& config, std::string_view packageVersion);
std::string getExpansionConfigURL(const ServerConfig& config, std::int64_t now);
std::string getLangConfigURL(const ServerConfig& config, std::int64_t now);
std::string getLangPatchConfigURL(const ServerConfig& config, std::string_view lang, std::int64_t now);
std::string getLangPackURL(const ServerConfig& config, std::string_view lang, std::string_view version);

/// The last segment of an address, query included.
std::string_view getfilename(std::string_view url);

} // namespace moru::update_url_mgr
