/// Reads zip archives that came from outside, within limits and without leaving the folder they are unpacked into.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

struct zip;

namespace moru::host {

class Folder;

struct ZipLimits {
    std::uint64_t maxUnpackedBytes = std::uint64_t{2} << 30U;
    std::uint64_t maxEntries = 100'000;
};

/// Every failure is a StorageError.
class ZipArchive {
public:
    struct Entry {
        std::string name;
        std::uint64_t size = 0;
        std::uint64_t index = 0;
    };

    /// Refuses an archive that exceeds the limits or holds a symbolic link or a path that is not plain and relative.
    explicit ZipArchive(std::filesystem::path file, const ZipLimits& limits = {});

    /// The files of the archive; folder entries are left out.
    const std::vector<Entry>& entries() const { return _entries; }

    std::string read(const Entry& entry) const;

    /// Checks every target before it writes the first, and writes each through the folder. Each file appears whole or
    /// not at all.
    void extractTo(const Folder& folder, const std::stop_token& stop = {}) const;

private:
    void stream(const Entry& entry, const std::function<void(std::string_view)>& consume) const;

    std::filesystem::path _file;
    std::unique_ptr<zip, void (*)(zip*)> _zip;
    std::vector<Entry> _entries;
};

} // namespace moru::host
