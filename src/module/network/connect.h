/// A connection to the game server or to a battle server. It never reconnects by itself.
#pragma once

#include "host/net/message_socket.h"
#include "tool/signal.h"

namespace moru {

namespace host {
class HttpClient;
}
class RpcChannel;

using SocketFactory = std::function<std::unique_ptr<host::MessageSocket>()>;

class Connection {
public:
    enum class Peer { GameServer, BattleServer };
    using ErrorCallback = std::function<void(host::SocketError code, const std::string& message)>;

    Connection(Peer peer, RpcChannel& rpc, host::HttpClient& http, SocketFactory createSocket);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    /// Connects by the domain when there is one and the host asks for that, else by the address.
    void connect(const std::string& address, int port, const std::string& domain = {});
    void disconnect();
    /// True while connecting or connected.
    bool isConnecting() const { return _socket != nullptr; }

    /// The owner's two callbacks; the latest call wins. A failure is logged without one.
    void setErrorCB(ErrorCallback callback) { _errorCallback = std::move(callback); }
    void setConnectCB(std::function<void()> callback) { _connectCallback = std::move(callback); }

    /// Tells screens that the connection failed or broke, after the messages that had arrived were handled.
    Subscription onError(std::function<void()> listener) { return _failed.connect(std::move(listener)); }

    void startRpcParseScheduler() { _isParsing = true; }
    /// Called by a handler, it holds back the very next message.
    void stopRpcParseScheduler() { _isParsing = false; }
    void flushParse();

    /// Closes the sockets that were given up, lets the current one read and write, and handles what arrived.
    /// Call it once a frame.
    void poll();

private:
    void createSocket();
    void connectByDomain(const std::string& domain, int port);
    void handleConnected(host::MessageSocket& socket);
    void handleError(host::MessageSocket& socket, host::SocketError code, const std::string& message);
    void retireSocket();
    void closeRetiredSockets();

    /// "battle server " on the battle connection, whose log lines say so.
    std::string_view _logLabel;
    /// What a failure's log line begins with: the one who opens the connection.
    std::string_view _failureTag;
    RpcChannel& _rpc;
    host::HttpClient& _http;
    SocketFactory _createSocket;
    std::unique_ptr<host::MessageSocket> _socket;
    /// A socket must not be closed inside one of its own callbacks, so it waits here for the next frame.
    std::vector<std::unique_ptr<host::MessageSocket>> _closingQueue;
    Subscription _lookup;
    ErrorCallback _errorCallback;
    std::function<void()> _connectCallback;
    Signal<> _failed;
    bool _isParsing = false;
};

Connection& connect_game();
Connection& connect_battle();

} // namespace moru
