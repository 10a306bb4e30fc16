/// Opens the files of the data folder without ever waiting on whatever has taken a file's place, and closes what it
/// opened.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <utility>

namespace moru {

/// The system's words for the error of the last call that failed.
std::string lastSystemError();

/// Owns an open descriptor, if any, and closes it when it goes or takes another.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int descriptor) : _descriptor(descriptor) {}
    ~Descriptor() { reset(); }
    Descriptor(Descriptor&& other) noexcept : _descriptor(std::exchange(other._descriptor, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept
    {
        reset(std::exchange(other._descriptor, -1));
        return *this;
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return _descriptor; }
    bool isOpen() const { return _descriptor >= 0; }
    void reset(int descriptor = -1);
    /// Hands the descriptor to whoever closes it from now on.
    int release() { return std::exchange(_descriptor, -1); }

private:
    int _descriptor = -1;
};

/// An open regular file. A FIFO or a device in the file's place would hold an ordinary open, or the first read, until
/// someone else writes to it, so the file is opened without waiting and anything but a regular file is refused.
class RegularFile {
public:
    /// Nothing open.
    RegularFile() = default;
    /// Opens with the flags of open(2); a file that it creates is for its owner alone. Whether that worked `isOpen`
    /// tells, and `problem` why not.
    RegularFile(const std::filesystem::path& file, int flags);
    /// The same for the name in a folder open as `folder`, as openat(2) takes them.
    RegularFile(int folder, const char* name, int flags);

    bool isOpen() const { return _descriptor.isOpen(); }
    int descriptor() const { return _descriptor.get(); }
    /// Hands the descriptor to whoever closes it from now on.
    int release() { return _descriptor.release(); }
    /// Why the file could not be opened, or why the last read failed.
    const std::string& problem() const { return _problem; }

    /// Fills the buffer as far as the file goes, and gives the number of bytes read: fewer only at the end. Nothing
    /// when reading failed.
    std::optional<std::size_t> read(std::span<char> buffer);

private:
    Descriptor _descriptor;
    std::string _problem;
};

} // namespace moru
