/// Finds and reads resources by their relative paths, a patched file before the packaged one.
#pragma once

#include <cstddef>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace moru::resources {

/// The folder "res" beside the folder of the running program, whatever the working directory is.
const std::filesystem::path& packagedRoot();

/// Added folders are tried in the order they were added, all before the packaged one.
void addSearchPath(const std::filesystem::path& folder);
void clearSearchPaths();

std::optional<std::filesystem::path> find(std::string_view path);

/// The content of a resource; nothing when it is missing or unreadable.
std::optional<std::string> read(std::string_view path);

/// The content of any regular file, or as much of it as `maxBytes` allows; nothing when it is missing or unreadable, or
/// anything else stands in its place.
std::optional<std::string> readFile(const std::filesystem::path& file,
                                    std::size_t maxBytes = std::numeric_limits<std::size_t>::max());

} // namespace moru::resources
