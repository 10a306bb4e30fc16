/*
 * Owns at most one current socket and carries it from creation to retirement. connect makes the
 * socket and starts on the address or on a domain lookup; poll then drives it, and its callbacks
 * hand it to the RpcChannel or report its failure. Every way of giving a socket up goes through
 * retireSocket, which moves it to a queue that the next poll, or the destructor, closes.
 */
#include "module/network/connect.h"

#include "module/network/httpdns.h"
#include "module/network/rpc_channel.h"
#include "tool/logger.h"
#include "tool/resources.h"
#include "tool/settings.h"

namespace moru {
namespace {

constexpr int FLUSH_PASSES = 10;

/// The socket reports a key that is missing as it does one that is bad.
std::string readKey(const std::string& file)
{
    return resources::readFile(file).value_or("");
}

} // namespace

Connection::Connection(Peer peer, RpcChannel& rpc, host::HttpClient& http, SocketFactory createSocket)
    : _logLabel(peer == Peer::BattleServer ? "battle server " : ""),
      _failureTag(peer == Peer::BattleServer ? "battle" : "login"), _rpc(rpc), _http(http),
      _createSocket(std::move(createSocket))
{}

Connection::~Connection()
{
    retireSocket();
    closeRetiredSockets();
}

void Connection::connect(const std::string& address, int port, const std::string& domain)
{
    if (_socket) {
        gLogger::error(T("connect error. %ssocket has exists", _logLabel));
        return;
    }
    createSocket();
    if (!domain.empty() && settings().isUsedIPV6) {
        gLogger::info("login", "try connect domain:", address, port, domain);
        connectByDomain(domain, port);
    } else {
        gLogger::info("login", T("try connect %sip:", _logLabel), address, port);
        _socket->connect(address, port);
    }
    startRpcParseScheduler();
}

void Connection::disconnect()
{
    gLogger::error(T("disconnect %ssocket.", _logLabel));
    retireSocket();
}

void Connection::flushParse()
{
    // Passes no condition, unlike poll, so _isParsing does not hold these passes back.
    for (int pass = 0; pass < FLUSH_PASSES; ++pass)
        _rpc.rpc_parse();
}

void Connection::poll()
{
    // Closing comes before dispatch, so a socket that is retired by a callback during dispatch
    // stays until the next poll.
    closeRetiredSockets();
    if (_socket)
        _socket->dispatch();
    _rpc.rpc_parse([this] { return _isParsing; });
}

void Connection::createSocket()
{
    _socket = _createSocket();
    _socket->setScriptConnectedCB(std::bind_front(&Connection::handleConnected, this));
    _socket->setScriptErrorCB(std::bind_front(&Connection::handleError, this));
    _socket->set_client_privatekey(readKey(settings().CLIENT_PRIVATE_KEY_FILE));
    _socket->set_server_publickey(readKey(settings().SERVER_PUBLIC_KEY_FILE));
}

void Connection::connectByDomain(const std::string& domain, int port)
{
    // The lambda uses _socket without a check: retireSocket ends the lookup before it gives the
    // socket up.
    _lookup = httpdns::getIP(_http, domain, [this, domain, port](const std::string& answer) {
        if (answer.empty()) {
            gLogger::info("using ip");
            _socket->connectWithDomain(domain, port);
        } else {
            gLogger::info("using httpdns");
            _socket->connect(answer, port);
        }
    });
}

void Connection::handleConnected(host::MessageSocket& socket)
{
    if (&socket != _socket.get())
        return;
    // The channel gets the socket first, so the callback can already send.
    _rpc.setSocket(&socket);
    if (_connectCallback)
        _connectCallback();
}

void Connection::handleError(host::MessageSocket& socket, host::SocketError code, const std::string& message)
{
    if (&socket == _socket.get())
        flushParse();
    // The socket may have been given up already, also by a handler of the flush; its end is then no news.
    if (&socket != _socket.get())
        return;
    // These two steps precede the callbacks: one that calls connect then finds no socket in its
    // way, and the parsing that it starts is not stopped afterwards.
    stopRpcParseScheduler();
    retireSocket();
    gLogger::error(_failureTag, "onError", static_cast<int>(code), message);
    if (_errorCallback)
        _errorCallback(code, message);
    _failed.emit();
}

void Connection::retireSocket()
{
    _lookup.reset();
    _rpc.setSocket(nullptr);
    if (_socket)
        _closingQueue.push_back(std::move(_socket));
}

void Connection::closeRetiredSockets()
{
    // The member is emptied before the loop, so a socket retired during a close joins a new queue
    // and does not disturb the iteration.
    for (const auto& socket : std::exchange(_closingQueue, {}))
        socket->close();
}

} // namespace moru
