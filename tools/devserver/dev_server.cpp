/*
 * Runs the whole server in turns: each poll sets the world's time, accepts waiting connections,
 * updates the world, polls the sessions and drops those that have closed. Sessions hold on to the
 * world, so it is declared before them and destroyed after them.
 */
#include "devserver/dev_server.h"

#include "devserver/base/key_folder.h"
#include "devserver/session.h"
#include "host/net/message_listener.h"

namespace moru::devserver {

DevServer::DevServer(const Options& options)
{
    if (!options.matchFolder.empty())
        std::filesystem::create_directories(options.matchFolder);
    const ServerKeys keys = loadOrCreateKeys(options.keyFolder);
    _listener =
        std::make_unique<host::MessageListener>(options.port, keys.serverPrivateKey, std::vector{keys.clientPublicKey});
    // The world is told the port the listener reports, so the listener must exist first.
    _world = std::make_unique<World>(options, _listener->port());
}

DevServer::~DevServer() = default;

int DevServer::port() const
{
    return _listener->port();
}

void DevServer::poll(Time now)
{
    _world->setTime(now);
    while (auto socket = _listener->accept())
        _sessions.emplace_back(*_world, std::move(socket));
    // Before the sessions, whose turn also sends what the world has queued.
    _world->update();
    for (Session& session : _sessions)
        session.poll();
    _sessions.remove_if([](const Session& session) { return !session.isOpen(); });
}

} // namespace moru::devserver
