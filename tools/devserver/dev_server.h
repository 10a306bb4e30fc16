/// A game and battle server for development: in memory, on loopback only, without passwords.
#pragma once

#include "devserver/base/environment.h"

#include <list>
#include <memory>

namespace moru::host {
class MessageListener;
}

namespace moru::devserver {

class Session;
class World;

class DevServer {
public:
    /// Starts listening. Throws when the keys are unusable or the port is taken.
    explicit DevServer(const Options& options);
    ~DevServer();
    DevServer(const DevServer&) = delete;
    DevServer& operator=(const DevServer&) = delete;

    int port() const;

    /// Accepts, answers and sends whatever is due at that time. It never blocks.
    void poll(Time now);

private:
    std::unique_ptr<host::MessageListener> _listener;
    std::unique_ptr<World> _world;
    std::list<Session> _sessions;
};

} // namespace moru::devserver
