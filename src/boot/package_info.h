/// What the app package says about itself. It is read from the package alone, never from a patch.
#pragma once

#include "boot/file_table.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace moru {

struct ArchiveInfo {
    std::string name;
    std::int64_t size = 0;
    std::string md5;

    static ArchiveInfo read(const JsonView& json);
};

struct PackageInfo {
    /// The version of the packaged resources, which is not the app's.
    std::string version;
    std::optional<ArchiveInfo> extend_info;
    std::optional<ArchiveInfo> exp_info;
    std::filesystem::path fileTablePath;

    /// Both throw DataError.
    static PackageInfo load(const std::filesystem::path& resourceRoot);
    FileTable loadFileTable() const;
};

} // namespace moru
