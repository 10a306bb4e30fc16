/// The tables that describe one version of the resources: relative path to MD5.
#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace moru {

class JsonView;

using FileTable = std::map<std::string, std::string, std::less<>>;

struct FileEntry {
    std::string path;
    std::string md5;
};

/// An MD5 text, in lower case. Like the readers below, it throws DataError for anything else.
std::string readMd5(const JsonView& json);

FileTable readFileTable(const JsonView& json);

/// The table inside an "updateInfo.zip". A damaged archive throws host::StorageError.
FileTable unpackFileTable(const std::filesystem::path& archive);

/// Whether the table lists the path with that MD5.
bool lists(const FileTable& table, const FileEntry& entry);

} // namespace moru
