#include "host/net/tls_socket.h"

#include "host/net/keys.h"

#include <asio/connect.hpp>
#include <asio/write.hpp>

#include <algorithm>
#include <cctype>
#include <string_view>
#include <thread>
#include <utility>

namespace moru::host {
namespace {

using asio::ip::tcp;

constexpr std::chrono::seconds CONNECT_TIMEOUT{15};
constexpr int MAX_PORT = 65535;
/// With this much unread we stop reading, and TCP holds the peer back.
constexpr std::size_t MAX_UNREAD = 2 * MAX_PACKAGE_SIZE;
constexpr std::size_t MAX_UNSENT = 16 * MAX_PACKAGE_SIZE;

/// "localhost" and its subdomains always mean this machine (RFC 6761). Asking the system would depend on a hosts file
/// that a bare machine may lack, and then the name goes out to a DNS server, which may answer with another machine.
bool isLoopbackName(std::string_view host)
{
    if (host.ends_with('.'))
        host.remove_suffix(1);
    constexpr std::string_view LOOPBACK = "localhost";
    if (host.size() < LOOPBACK.size() ||
        (host.size() > LOOPBACK.size() && host[host.size() - LOOPBACK.size() - 1] != '.'))
        return false;
    return std::ranges::equal(host.substr(host.size() - LOOPBACK.size()), LOOPBACK,
                              [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

/// A name lookup cannot be cancelled, so it gets a thread that nobody waits for. An address needs none.
std::future<tcp::resolver::results_type> lookUp(std::string host, int port)
{
    // Servers are given as IPv4 addresses, so the name stands for the IPv4 loopback.
    if (isLoopbackName(host))
        host = asio::ip::address_v4::loopback().to_string();
    std::packaged_task lookup([host, port] {
        asio::io_context io;
        return tcp::resolver(io).resolve(host, std::to_string(port), tcp::resolver::numeric_service);
    });
    auto result = lookup.get_future();
    asio::error_code isName;
    asio::ip::make_address(host, isName);
    if (isName)
        std::thread(std::move(lookup)).detach();
    else
        lookup();
    return result;
}

} // namespace

std::unique_ptr<MessageSocket> MessageSocket::create()
{
    return std::make_unique<TlsSocket>();
}

std::unique_ptr<TlsSocket> TlsSocket::accept(tcp::acceptor& acceptor, std::shared_ptr<const TlsContext> tls)
{
    asio::error_code error;
    auto connection = acceptor.accept(error);
    if (error)
        return nullptr;
    auto socket = std::make_unique<TlsSocket>();
    socket->begin(std::move(tls), tcp::socket(socket->_io, tcp::v4(), connection.release()));
    socket->handshake(Stream::server);
    return socket;
}

void TlsSocket::connect(const std::string& address, int port)
{
    if (_state != State::Idle)
        throw std::logic_error("a message socket connects only once");
    if (address.empty() || port < 1 || port > MAX_PORT)
        return fail(SocketError::Unreachable, "not an address and a port");
    try {
        begin(std::make_shared<TlsContext>(clientPrivateKey(), std::vector{serverPublicKey()}), tcp::socket(_io));
    } catch (const KeyError& error) {
        return fail(SocketError::BadKey, error.what());
    }
    _lookup = lookUp(address, port);
}

void TlsSocket::dispatch()
{
    if (_state == State::Closed)
        return;
    connectWhenResolved();
    read();
    runHandlers();
    if (_state == State::Connecting && std::chrono::steady_clock::now() > _connectDeadline)
        fail(SocketError::Unreachable, "connecting timed out");
    report();
    // Answers that the callbacks queued leave now rather than a frame later.
    if (hasFailed())
        close();
    else if (!_queued.empty())
        runHandlers();
}

void TlsSocket::close()
{
    if (_state == State::Open)
        runHandlers();
    _state = State::Closed;
    asio::error_code ignored;
    if (_stream)
        _stream->next_layer().close(ignored);
}

void TlsSocket::transmit(std::string_view bytes)
{
    if (_state == State::Closed || _failure)
        return;
    if (_queued.size() > MAX_UNSENT)
        return fail(SocketError::Stalled, "the peer does not read");
    _queued += bytes;
    write();
}

void TlsSocket::begin(std::shared_ptr<const TlsContext> tls, tcp::socket socket)
{
    _tls = std::move(tls);
    asio::ssl::context context(_tls->share());
    _stream.emplace(std::move(socket), context);
    _state = State::Connecting;
    _connectDeadline = std::chrono::steady_clock::now() + CONNECT_TIMEOUT;
}

void TlsSocket::connectWhenResolved()
{
    if (!_lookup.valid() || _lookup.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return;
    try {
        asio::async_connect(_stream->next_layer(), _lookup.get(), [this](asio::error_code error, const tcp::endpoint&) {
            if (error)
                return fail(SocketError::Unreachable, error.message());
            handshake(Stream::client);
        });
    } catch (const std::system_error& error) {
        fail(SocketError::Unreachable, error.what());
    }
}

void TlsSocket::handshake(Stream::handshake_type role)
{
    // Commands and key frames are tiny and must not wait for company.
    asio::error_code ignored;
    _stream->next_layer().set_option(tcp::no_delay(true), ignored);
    _stream->async_handshake(role, [this](asio::error_code error) {
        if (error)
            return fail(SocketError::Handshake, "the secure handshake failed: " + error.message());
        _state = State::Open;
        _hasJustConnected = true;
        read();
        write();
    });
}

void TlsSocket::read()
{
    if (_state != State::Open || _isReading || unreadBytes() + _received.size() >= MAX_UNREAD)
        return;
    _isReading = true;
    _stream->async_read_some(asio::buffer(_readBuffer), [this](asio::error_code error, std::size_t count) {
        if (error)
            return fail(SocketError::Closed, "the connection ended: " + error.message());
        _received.append(_readBuffer.data(), count);
        _isReading = false;
        read();
    });
}

void TlsSocket::write()
{
    if (_state != State::Open || !_writing.empty() || _queued.empty())
        return;
    _writing = std::exchange(_queued, {});
    asio::async_write(*_stream, asio::buffer(_writing), [this](asio::error_code error, std::size_t) {
        if (error)
            return fail(SocketError::Closed, "the connection ended: " + error.message());
        _writing.clear();
        write();
    });
}

void TlsSocket::runHandlers()
{
    _io.restart();
    _io.poll();
}

void TlsSocket::report()
{
    if (std::exchange(_hasJustConnected, false))
        reportConnected();
    if (_state != State::Closed && !_received.empty())
        reportReceived(std::exchange(_received, {}));
    if (_state != State::Closed && _failure)
        reportError(_failure->code, _failure->message);
}

void TlsSocket::fail(SocketError code, std::string message)
{
    if (!_failure)
        _failure = Failure{code, std::move(message)};
}

} // namespace moru::host
