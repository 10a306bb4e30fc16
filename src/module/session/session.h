/// Owns everything that the client knows of its servers: the connections, the login and every store.
#pragma once

#include "module/network/connect.h"
#include "module/pto_data/channel_source.h"

namespace moru {

namespace host {
class Platform;
}
class Shell;

/// While it lives, accessors such as gUser(), server() and moru_data() lead to its members; without one they throw
/// std::logic_error. One runs at a time, and the next starts clean. Making one loads no table and opens no socket.
class Session {
public:
    struct Members;

    /// The stores that sell take the channel from `channel`.
    Session(host::Platform& platform, Shell& shell, SocketFactory createSocket = host::MessageSocket::create,
            ChannelSource channel = currentChannel);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    /// Serves both connections, handles what arrived and moves the timers on by `dt` seconds. Call it once a frame.
    void poll(double dt);

private:
    std::unique_ptr<Members> _members;
};

} // namespace moru
