/// Opens the files of the data folder without ever waiting on whatever has taken a file's place.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace moru {

/// An open regular file. A FIFO or a device in the file's place would hold an ordinary open, or the first read, until
/// someone else writes to it, so the file is opened without waiting and anything but a regular file is refused.
class RegularFile {
public:
    /// Nothing open.
    RegularFile() = default;
    /// Opens with the flags of open(2); a file that it creates is for its owner alone. Whether that worked `isOpen`
    /// tells, and `problem` why not.
    RegularFile(const std::filesystem::path& file, int flags);
    ~RegularFile();
    RegularFile(RegularFile&& other) noexcept;
    RegularFile& operator=(RegularFile&& other) noexcept;
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    bool isOpen() const { return _descriptor >= 0; }
    int descriptor() const { return _descriptor; }
    /// Why the file could not be opened, or why the last read failed.
    const std::string& problem() const { return _problem; }

    /// Fills the buffer as far as the file goes, and gives the number of bytes read: fewer only at the end. Nothing
    /// when reading failed.
    std::optional<std::size_t> read(std::span<char> buffer);

private:
    int _descriptor = -1;
    std::string _problem;
};

} // namespace moru
