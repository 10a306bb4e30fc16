/// A connection that carries packages of integers and strings and never blocks the frame.
#pragma once

#include "host/net/package.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace moru::host {

enum class SocketError {
    BadKey = 1, ///< one of our keys is missing, unreadable or too short
    Unreachable = 2,
    Handshake = 3, ///< the peer does not hold the expected key, or does not speak TLS 1.3
    Closed = 4,
    FramingLost = 5,
    Stalled = 6, ///< the peer stopped taking what we send
};

/// Callbacks run only inside dispatch(). The socket must not be destroyed from one of them.
///
/// This class holds the packages; a subclass moves the bytes.
class MessageSocket {
public:
    using Callback = std::function<void(MessageSocket&)>;
    using ErrorCallback = std::function<void(MessageSocket&, SocketError code, const std::string& message)>;

    /// An unconnected socket that speaks TLS 1.3 over TCP.
    static std::unique_ptr<MessageSocket> create();

    MessageSocket() = default;
    virtual ~MessageSocket() = default;
    MessageSocket(const MessageSocket&) = delete;
    MessageSocket& operator=(const MessageSocket&) = delete;

    void setScriptReadCB(Callback callback) { _onRead = std::move(callback); }
    void setScriptConnectedCB(Callback callback) { _onConnected = std::move(callback); }
    /// Called once, when the connection fails or breaks. Packages received before that can still be read.
    void setScriptErrorCB(ErrorCallback callback) { _onError = std::move(callback); }

    /// PEM texts, given before connecting. A bad key is reported through the error callback.
    void set_client_privatekey(std::string pem) { _clientPrivateKey = std::move(pem); }
    void set_server_publickey(std::string pem) { _serverPublicKey = std::move(pem); }

    /// Starts connecting to an address or a host name; the outcome comes through the callbacks.
    virtual void connect(const std::string& address, int port) = 0;
    void connectWithDomain(const std::string& domain, int port) { connect(domain, port); }

    /// Does the pending input and output. Call it once a frame.
    virtual void dispatch() = 0;

    /// Sends what it can without waiting and ends the connection. No callback follows.
    virtual void close() = 0;

    void sendBegin() { _outgoing = {}; }
    void pushInt(std::int32_t value) { _outgoing.pushInt(value); }
    void pushString(std::string_view text) { _outgoing.pushString(text); }
    void sendEnd() { send(_outgoing); }
    /// Queues a package that was built elsewhere.
    void send(const PackageWriter& package) { transmit(framePackage(package.bytes())); }

    /// Makes the next complete package current and gives a number above 0, or gives 0 when none is waiting.
    /// What was not read of the previous package is dropped.
    int getNextPackage();
    /// Both throw PackageError when the current package does not hold the value.
    std::int32_t readInt() { return _current.readInt(); }
    std::string readString() { return _current.readString(); }
    PackageReader& currentPackage() { return _current; }

protected:
    virtual void transmit(std::string_view bytes) = 0;

    void reportConnected();
    void reportReceived(std::string_view bytes);
    void reportError(SocketError code, const std::string& message);

    bool hasFailed() const { return _hasFailed; }
    std::size_t unreadBytes() const { return _incoming.buffered(); }
    const std::string& clientPrivateKey() const { return _clientPrivateKey; }
    const std::string& serverPublicKey() const { return _serverPublicKey; }

private:
    Callback _onRead;
    Callback _onConnected;
    ErrorCallback _onError;
    std::string _clientPrivateKey;
    std::string _serverPublicKey;
    PackageWriter _outgoing;
    PackageFramer _incoming;
    PackageReader _current;
    bool _hasFailed = false;
};

} // namespace moru::host
