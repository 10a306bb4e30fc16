/*
 * Hands a socket's packages to a callback and ends the connection once it has failed.
 */
#include "devserver/base/peer.h"

#include "tool/logger.h"

namespace moru::devserver {

Peer::Peer(std::unique_ptr<host::MessageSocket> socket) : _socket(std::move(socket))
{
    _socket->setScriptErrorCB([this](host::MessageSocket&, host::SocketError code, const std::string& message) {
        if (code != host::SocketError::Closed)
            gLogger::warn("connection failed:", message);
        // Only noted here: poll closes the socket after handing over the packages that had already
        // arrived.
        _hasFailed = true;
    });
}

void Peer::poll(const std::function<void(host::PackageReader&)>& onPackage)
{
    if (_isOpen)
        _socket->dispatch();
    // What a client sent just before it left still counts.
    while (_isOpen && _socket->getNextPackage() > 0)
        onPackage(_socket->currentPackage());
    if (_hasFailed)
        close();
}

void Peer::send(const host::PackageWriter& package)
{
    if (_isOpen && !_hasFailed)
        _socket->send(package);
}

// The exchange makes a second call do nothing, so the socket is closed once.
void Peer::close()
{
    if (std::exchange(_isOpen, false))
        _socket->close();
}

} // namespace moru::devserver
