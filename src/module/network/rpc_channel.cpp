#include "module/network/rpc_channel.h"

#include "tool/logger.h"
#include "tool/settings.h"

namespace moru {
namespace {

bool hidesArguments(std::string_view name)
{
    return name == pto::rpc_client_update_pto_str::NAME || name == pto::rpc_client_login_internal_token::NAME ||
           name == "rpc_client_use_login_key_return";
}

void logCall(std::string_view direction, std::string_view name, const pto::Args& args)
{
    if (!gLogger::isEnabled(gLogger::INFO))
        return;
    const bool showsArguments = settings().RPC_LOG_LEVEL == "verbose" && !hidesArguments(name);
    gLogger::info(T("[%s] %s(%s)", direction, name, showsArguments ? pto::toLogText(args) : "..."));
}

} // namespace

void RpcChannel::addStub(int id, const pto::FunctionCfg& function)
{
    if (pto::isRequest(function.function_name))
        _stubs[function.function_name] = id;
}

void RpcChannel::callStub(std::string_view name, const pto::Args& args)
{
    const auto stub = _stubs.find(name);
    if (stub == _stubs.end()) {
        gLogger::error(T("%s call error. no stub, function name=%s", _tags.name, name));
        return;
    }
    logCall(_tags.outgoing, name, args);

    // A stub can outlive its schema, and the next one may give its id to another request.
    const int id = stub->second;
    const pto::FunctionCfg* function = _schema.get_cfg_by_pid(id);
    if (function && function->function_name != name)
        gLogger::error(T("%s call error. pid:%d is another message now, function name=%s", _tags.name, id, name));
    else
        rpc_call(id, args);
}

void RpcChannel::rpc_call(int id, const pto::Args& args)
{
    if (!_socket) {
        gLogger::error("rpc_call error. socket disconnect");
        return;
    }
    try {
        _socket->send(pto::pack(_schema, id, args));
    } catch (const pto::ProtocolError& error) {
        gLogger::error(T("%s call error. %s", _tags.name, error.what()));
    }
}

void RpcChannel::rpc_parse(const std::function<bool()>& isWanted)
{
    // A handler may close the connection, which empties the slot.
    while (isWanted() && _socket && _socket->getNextPackage() > 0) {
        pto::Call call;
        try {
            call = pto::unpack(_schema, _socket->currentPackage());
        } catch (const pto::ProtocolError& error) {
            gLogger::error(error.what());
            return;
        }
        if (!carries(call.name)) {
            gLogger::error(
                T("%s parse error. %s does not travel on this connection, pid:%d", _tags.name, call.name, call.id));
            continue;
        }
        if (isKeyFrame(call)) {
            handle(call);
            return;
        }
        logCall(_tags.incoming, call.name, call.args);
        handle(call);
    }
}

void RpcChannel::handle(const pto::Call& call) const
{
    if (const auto* handler = _handlers.find(call.name))
        runHandler(*handler, call.name, call.args);
    else
        gLogger::error(T("rpc_parse error. function not exist: pid%dfunc:%s", call.id, call.name));
}

void runHandler(const pto::HandlerRegistry::Handler& handler, std::string_view name, const pto::Args& args)
{
    try {
        handler(args);
    } catch (const pto::ProtocolError& error) {
        gLogger::error(T("rpc_parse error. %s, function name=%s", error.what(), name));
    }
}

} // namespace moru
