/*
 * Counts opens through inotify reports. The constructor sets the watch, and take() drains the
 * waiting reports into _opens, which both wait() and opens() rely on.
 */
#include "support/open_watch.h"

#include "support/wait_for.h"

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

namespace moru::test {

// Non-blocking, because take() reads until nothing is left and would otherwise hang on the last
// read.
OpenWatch::OpenWatch(const std::filesystem::path& file) : _descriptor(inotify_init1(IN_CLOEXEC | IN_NONBLOCK))
{
    // Closes are watched too: the system merges a report with the one before it when both are the same.
    if (_descriptor < 0 || inotify_add_watch(_descriptor, file.c_str(), IN_OPEN | IN_CLOSE) < 0) {
        // Saved first, since close() may overwrite errno.
        const std::error_code error(errno, std::generic_category());
        if (_descriptor >= 0)
            close(_descriptor);
        throw std::system_error(error, "inotify");
    }
}

OpenWatch::~OpenWatch()
{
    close(_descriptor);
}

bool OpenWatch::wait()
{
    return waitFor([this] { return opens() > 0; }, [this] { take(100); });
}

int OpenWatch::opens()
{
    // With 0 milliseconds, poll only looks for reports that are already there.
    take(0);
    return _opens;
}

void OpenWatch::take(int milliseconds)
{
    pollfd reports{.fd = _descriptor, .events = POLLIN};
    if (poll(&reports, 1, milliseconds) <= 0)
        return;
    alignas(inotify_event) std::array<char, 4096> buffer{};
    for (ssize_t count = 0; (count = read(_descriptor, buffer.data(), buffer.size())) > 0;)
        for (ssize_t at = 0; at < count;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + at);
            _opens += (event->mask & IN_OPEN) != 0 ? 1 : 0;
            // Records vary in length: a header, then as many name bytes as its len field says.
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
}

} // namespace moru::test
