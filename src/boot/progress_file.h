/// The files that the running update has finished, one line each, so that a later start need not fetch them again.
#pragma once

#include "boot/file_table.h"
#include "host/storage/folder.h"

#include <filesystem>
#include <stop_token>
#include <string_view>
#include <vector>

namespace moru {

/// Whatever cannot be written throws host::StorageError.
class ProgressFile {
public:
    static constexpr std::string_view NAME = "update_progress.txt";
    static constexpr std::string_view LEGACY_NAME = "update_progress.json";

    explicit ProgressFile(const std::filesystem::path& folder);

    /// A file of the legacy form is read in its place, once. What this client cannot have written counts for nothing,
    /// with a warning: a file longer than any table could make it, and a line that names no plain path. A stop request
    /// throws ReadingStopped.
    FileTable load(const std::stop_token& stop = {}) const;
    /// Replaces the content in one step, so that no interruption loses a line.
    void restart(const std::vector<FileEntry>& finished) const;
    void append(const FileEntry& entry) const;
    void clear() const;

private:
    host::FilePlace place(std::string_view name) const;

    std::filesystem::path _folder;
    std::filesystem::path _file;
    std::filesystem::path _legacyFile;
};

} // namespace moru
