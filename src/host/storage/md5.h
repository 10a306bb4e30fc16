/// MD5 digests, as 32 lower-case hexadecimal digits. They detect damage; they are no defence against forgery.
#pragma once

#include <filesystem>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

namespace moru::host {

class FilePlace;

std::string md5(std::string_view bytes);

/// Reads the file piece by piece. Gives nothing when it cannot be read, or when asked to stop.
std::optional<std::string> md5file(const std::filesystem::path& file, const std::stop_token& stop = {});
/// The same, never through a link.
std::optional<std::string> md5file(const FilePlace& file, const std::stop_token& stop = {});

} // namespace moru::host
