/// What the codecs of the two connections share: sending requests and handing incoming messages to their handlers.
#pragma once

#include "host/net/message_socket.h"
#include "module/network/codec.h"
#include "module/network/handler_registry.h"

namespace moru {

class RpcChannel {
public:
    virtual ~RpcChannel() = default;
    RpcChannel(const RpcChannel&) = delete;
    RpcChannel& operator=(const RpcChannel&) = delete;

    /// The socket slot: filled while the connection stands, null otherwise.
    void setSocket(host::MessageSocket* socket) { _socket = socket; }

    const pto::Schema& schema() const { return _schema; }
    bool hasStub(std::string_view name) const { return _stubs.contains(name); }

    /// Logs and sends a request. One that cannot be sent is logged and dropped whole.
    void callStub(std::string_view name, const pto::Args& args);
    void rpc_call(int id, const pto::Args& args);

    template <class Request>
    void send(Request request)
    {
        callStub(Request::NAME, pto::toArgs(std::move(request)));
    }

    /// Handles the packages that are waiting. One that cannot be decoded is logged and dropped, and ends the pass.
    /// So does `isWanted`, which is asked before each package.
    void rpc_parse(const std::function<bool()>& isWanted = [] { return true; });

protected:
    /// How a channel calls itself and its two directions in the log.
    struct LogTags {
        std::string_view name;
        std::string_view outgoing;
        std::string_view incoming;
    };

    RpcChannel(const pto::HandlerRegistry& handlers, LogTags tags) : _handlers(handlers), _tags(tags) {}

    /// Stubs are replaced but never removed.
    void addStub(int id, const pto::FunctionCfg& function);

    pto::Schema _schema;

private:
    /// Whether the message may arrive on this connection. One of the other connection could put the match out of step,
    /// so it is logged and dropped whatever it holds. A channel whose schema holds only its own messages need not ask.
    virtual bool carries(std::string_view /*name*/) const { return true; }
    /// A key frame is not logged and ends the pass.
    virtual bool isKeyFrame(const pto::Call& /*call*/) const { return false; }

    void handle(const pto::Call& call) const;

    const pto::HandlerRegistry& _handlers;
    LogTags _tags;
    std::map<std::string, int, std::less<>> _stubs;
    host::MessageSocket* _socket = nullptr;
};

/// Runs a handler. When it refuses its message, that is logged and goes no further.
void runHandler(const pto::HandlerRegistry::Handler& handler, std::string_view name, const pto::Args& args);

} // namespace moru
