#include "host/net/message_listener.h"

#include "host/net/tls_socket.h"

namespace moru::host {

struct MessageListener::State {
    std::shared_ptr<const TlsContext> tls;
    asio::io_context io{1};
    asio::ip::tcp::acceptor acceptor{io};
};

MessageListener::MessageListener(int port, const std::string& serverPrivateKey,
                                 const std::vector<std::string>& clientPublicKeys)
    : _state(std::make_unique<State>())
{
    _state->tls = std::make_shared<TlsContext>(serverPrivateKey, clientPublicKeys);
    _state->acceptor = {_state->io, {asio::ip::address_v4::loopback(), static_cast<asio::ip::port_type>(port)}};
    _state->acceptor.non_blocking(true);
}

MessageListener::~MessageListener() = default;

int MessageListener::port() const
{
    return _state->acceptor.local_endpoint().port();
}

std::unique_ptr<MessageSocket> MessageListener::accept()
{
    return TlsSocket::accept(_state->acceptor, _state->tls);
}

} // namespace moru::host
