#include "support/open_watch.h"

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <system_error>

namespace moru::test {

OpenWatch::OpenWatch(const std::filesystem::path& file) : _descriptor(inotify_init1(IN_CLOEXEC | IN_NONBLOCK))
{
    // Events that are alike and not yet read are merged into one: the closing that follows each opening keeps them
    // apart.
    if (_descriptor < 0 || inotify_add_watch(_descriptor, file.c_str(), IN_OPEN | IN_CLOSE) < 0)
        throw std::system_error(errno, std::generic_category(), "inotify");
}

OpenWatch::~OpenWatch()
{
    close(_descriptor);
}

bool OpenWatch::wait() const
{
    pollfd events{.fd = _descriptor, .events = POLLIN};
    return poll(&events, 1, 60'000) > 0;
}

int OpenWatch::count() const
{
    int opened = 0;
    alignas(inotify_event) std::array<char, 4096> buffer{};
    for (auto length = read(_descriptor, buffer.data(), buffer.size()); length > 0;
         length = read(_descriptor, buffer.data(), buffer.size())) {
        for (std::size_t offset = 0; offset < static_cast<std::size_t>(length);) {
            inotify_event event{};
            std::memcpy(&event, buffer.data() + offset, sizeof event);
            opened += (event.mask & IN_OPEN) != 0 ? 1 : 0;
            offset += sizeof event + event.len;
        }
    }
    return opened;
}

} // namespace moru::test
