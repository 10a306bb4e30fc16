/*
 * Puts FIFOs, sockets and device nodes into the file system for tests. Failures of the system
 * calls become exceptions. Making a device node may need rights that the process lacks, so
 * plantableKinds() tries it once and leaves that kind out where it fails.
 */
#include "support/special_file.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <system_error>

namespace moru::test {
namespace {

namespace fs = std::filesystem;

void check(int result, const char* what)
{
    // Reads errno, so no other call that may change it can come between the failing call and this
    // check.
    if (result != 0)
        throw std::system_error(errno, std::generic_category(), what);
}

int makeDevice(const fs::path& at)
{
    return ::mknod(at.c_str(), S_IFCHR | S_IRUSR | S_IWUSR, makedev(1, 3));
}

/// The socket's file stays when the socket is closed.
void bindSocket(const fs::path& at)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string& path = at.native();
    // A path as long as the field is refused too, because the copy below includes the terminating
    // zero.
    if (path.size() >= sizeof(address.sun_path))
        throw std::length_error(path + ": too long for a socket");
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int descriptor = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const int result = ::bind(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof(address));
    // Kept across close(), which may change errno before check() reads it.
    const int error = errno;
    ::close(descriptor);
    errno = error;
    check(result, "bind");
}

bool canMakeDevices()
{
    // Tried once per process and then remembered. The process id in the name keeps test programs
    // that run side by side apart.
    static const bool can = [] {
        const auto probe = fs::temp_directory_path() / ("moru-device-" + std::to_string(::getpid()));
        const bool isMade = makeDevice(probe) == 0;
        // With an error code the removal does not throw, so a failed clean-up leaves the answer as
        // it is.
        std::error_code ignored;
        fs::remove(probe, ignored);
        return isMade;
    }();
    return can;
}

} // namespace

// Nothing may exist at the path yet: mkfifo and mknod then fail with EEXIST and bind with
// EADDRINUSE, and each ends in std::system_error.
void plant(SpecialFile kind, const fs::path& at)
{
    // The calls below do not create missing parent folders themselves.
    fs::create_directories(at.parent_path());
    switch (kind) {
    case SpecialFile::Fifo:
        return check(::mkfifo(at.c_str(), S_IRUSR | S_IWUSR), "mkfifo");
    case SpecialFile::Socket:
        return bindSocket(at);
    case SpecialFile::Device:
        return check(makeDevice(at), "mknod");
    }
}

std::vector<SpecialFile> plantableKinds()
{
    std::vector kinds = {SpecialFile::Fifo, SpecialFile::Socket};
    if (canMakeDevices())
        kinds.push_back(SpecialFile::Device);
    return kinds;
}

std::string_view nameOf(SpecialFile kind)
{
    switch (kind) {
    case SpecialFile::Fifo:
        return "a FIFO";
    case SpecialFile::Socket:
        return "a socket";
    case SpecialFile::Device:
        return "a device";
    }
    // Reached only by a value that is none of the enumerators.
    return "";
}

} // namespace moru::test
