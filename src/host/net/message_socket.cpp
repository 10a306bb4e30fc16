#include "host/net/message_socket.h"

#include <utility>

namespace moru::host {

int MessageSocket::getNextPackage()
{
    auto package = _incoming.next();
    _current = package ? PackageReader(std::move(*package)) : PackageReader();
    return package ? 1 : 0;
}

void MessageSocket::reportConnected()
{
    if (_onConnected)
        _onConnected(*this);
}

void MessageSocket::reportReceived(std::string_view bytes)
{
    const bool isFramed = _incoming.feed(bytes);
    if (_onRead)
        _onRead(*this);
    if (!isFramed)
        reportError(SocketError::FramingLost, "the peer announced an oversized package");
}

void MessageSocket::reportError(SocketError code, const std::string& message)
{
    if (!std::exchange(_hasFailed, true) && _onError)
        _onError(*this, code, message);
}

} // namespace moru::host
