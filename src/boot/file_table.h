/// The tables that describe one version of the resources: relative path to MD5.
#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <stop_token>
#include <string>

namespace moru {

class JsonView;

using FileTable = std::map<std::string, std::string, std::less<>>;

/// The longest text of a table that is read: more than one that lists every resource ever needs.
inline constexpr std::size_t MAX_TABLE_BYTES = std::size_t{16} << 20U;

struct FileEntry {
    std::string path;
    std::string md5;
};

/// An MD5 text, in lower case. Like the readers below, it throws DataError for anything else.
std::string readMd5(const JsonView& json);

/// A stop request throws ReadingStopped: a server's table may take most of a second to read.
FileTable readFileTable(const JsonView& json, const std::stop_token& stop = {});

/// The table inside an "updateInfo.zip". A damaged archive throws host::StorageError.
FileTable unpackFileTable(const std::filesystem::path& archive, const std::stop_token& stop = {});

/// Whether the table lists the path with that MD5.
bool lists(const FileTable& table, const FileEntry& entry);

} // namespace moru
