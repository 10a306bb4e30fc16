/// The addresses of the update server. docs/updates.md shows them as a tree.
#pragma once

#include <string>
#include <string_view>

namespace moru {

struct UpdateContext;

namespace update_url_mgr {

/// The region whose sounds a channel gets.
std::string_view getSoundKind(std::string_view channelId);
std::string_view getPlatform(const UpdateContext& context);

std::string getConfigURL(const UpdateContext& context);
std::string getUpdateInfoURL(const UpdateContext& context);
std::string getRealURL(const UpdateContext& context, std::string_view path);
/// The same, with the query that makes each content of a file a different address to a cache.
std::string getRealURL(const UpdateContext& context, std::string_view path, std::string_view version);
/// A file beside the script list.
std::string getScriptURL(const UpdateContext& context, std::string_view path);

std::string getExtendZipURL(const UpdateContext& context);
std::string getExpansionURL(const UpdateContext& context);
std::string getExpansionConfigURL(const UpdateContext& context);
std::string getLangConfigURL(const UpdateContext& context);
std::string getLangPatchConfigURL(const UpdateContext& context, std::string_view lang);
std::string getLangPackURL(const UpdateContext& context, std::string_view lang, std::string_view version);

/// The last segment of an address, query included.
std::string_view getfilename(std::string_view url);

} // namespace update_url_mgr
} // namespace moru
