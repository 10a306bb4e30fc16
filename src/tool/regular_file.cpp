/*
 * Opens a file by path or by its name in an open folder, keeps the descriptor only if it is a
 * regular file, and fills buffers from it. Failures are not thrown: they leave a closed descriptor
 * or an empty result, with the reason in `_problem`.
 */
#include "tool/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace moru {

std::string lastSystemError()
{
    return std::generic_category().message(errno);
}

void Descriptor::reset(int descriptor)
{
    if (isOpen())
        ::close(_descriptor);
    _descriptor = descriptor;
}

// A terminal in the file's place, opened by a process without one, would otherwise become its controlling terminal.
RegularFile::RegularFile(const std::filesystem::path& file, int flags) : RegularFile(AT_FDCWD, file.c_str(), flags) {}

RegularFile::RegularFile(int folder, const char* name, int flags)
    : _descriptor(::openat(folder, name, flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, S_IRUSR | S_IWUSR))
{
    if (!_descriptor.isOpen()) {
        _problem = lastSystemError();
        return;
    }
    struct stat status {};
    // Asks about the open descriptor, not the name, which could lead to another file by now.
    if (::fstat(_descriptor.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        _descriptor.reset();
        _problem = "is not a regular file";
    }
}

std::optional<std::size_t> RegularFile::read(std::span<char> buffer)
{
    std::size_t filled = 0;
    // One call may return less than asked, so it repeats until the buffer is full or 0 marks the
    // end; an interrupted call is simply tried again.
    while (filled < buffer.size()) {
        const auto count = ::read(_descriptor.get(), buffer.data() + filled, buffer.size() - filled);
        if (count == 0)
            break;
        if (count > 0) {
            filled += static_cast<std::size_t>(count);
        } else if (errno != EINTR) {
            _problem = lastSystemError();
            return std::nullopt;
        }
    }
    return filled;
}

} // namespace moru
