#include "module/network/rpc.h"

#include "host/device/device.h"
#include "module/network/rpc_schema_table.h"

namespace moru {

Rpc::Rpc(const pto::HandlerRegistry& handlers, BattleRpc& battleRpc, const host::Device& clock)
    : RpcChannel(handlers, {.name = "rpc", .outgoing = "C->S", .incoming = "S->C"}), _battleRpc(battleRpc),
      _clock(clock)
{
    _schema = pto::bootstrapSchema();
}

void Rpc::updatePto(pto::Schema schema)
{
    _schema = std::move(schema);
    for (const auto& [id, function] : _schema.function_cfg)
        if (!pto::isBattleMessage(function.function_name))
            addStub(id, function);
    _battleRpc.updateBattlePto(_schema);
}

void Rpc::delayRpc(int id, pto::HandlerRegistry::Handler handler, pto::Args args, std::optional<double> delaySeconds)
{
    if (delaySeconds)
        _delayMs = *delaySeconds * 1000;
    _delayedCalls.push_back({id, std::move(handler), std::move(args), _clock.milliseconds()});
}

void Rpc::runDelayedCalls()
{
    while (!_delayedCalls.empty() && _clock.milliseconds() - _delayedCalls.front().queuedAtMs >= _delayMs) {
        const DelayedCall call = std::move(_delayedCalls.front());
        _delayedCalls.pop_front();
        runHandler(call.handler, "pid:" + std::to_string(call.id), call.args);
    }
}

} // namespace moru
