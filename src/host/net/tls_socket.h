/// The message socket over TCP and TLS 1.3, in the role of the client or of the server.
#pragma once

#include "host/net/message_socket.h"
#include "host/net/tls_context.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/ssl/stream.hpp>

#include <array>
#include <chrono>
#include <future>
#include <optional>

namespace moru::host {

/// Asio's handlers only note what happened; dispatch() reports it afterwards, so no callback runs inside Asio.
class TlsSocket final : public MessageSocket {
public:
    /// Takes the acceptor's next connection, or gives null when none is waiting.
    static std::unique_ptr<TlsSocket> accept(asio::ip::tcp::acceptor& acceptor, std::shared_ptr<const TlsContext> tls);

    void connect(const std::string& address, int port) override;
    void dispatch() override;
    void close() override;

private:
    using Stream = asio::ssl::stream<asio::ip::tcp::socket>;
    using Endpoints = asio::ip::tcp::resolver::results_type;

    enum class State { Idle, Connecting, Open, Closed };

    struct Failure {
        SocketError code;
        std::string message;
    };

    void transmit(std::string_view bytes) override;

    void begin(std::shared_ptr<const TlsContext> tls, asio::ip::tcp::socket socket);
    void connectWhenResolved();
    void handshake(Stream::handshake_type role);
    void read();
    void write();
    void runHandlers();
    void report();
    void fail(SocketError code, std::string message);

    asio::io_context _io{1};
    std::shared_ptr<const TlsContext> _tls;
    std::optional<Stream> _stream;
    std::future<Endpoints> _lookup;
    std::chrono::steady_clock::time_point _connectDeadline;
    State _state = State::Idle;

    std::array<char, 16384> _readBuffer{};
    bool _isReading = false;
    std::string _writing;
    std::string _queued;

    bool _hasJustConnected = false;
    std::string _received;
    std::optional<Failure> _failure;
};

} // namespace moru::host
