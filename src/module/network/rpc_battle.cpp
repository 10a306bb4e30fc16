#include "module/network/rpc_battle.h"

#include "module/network/pto_battle.h"

namespace moru {

BattleRpc::BattleRpc(const pto::HandlerRegistry& handlers)
    : RpcChannel(handlers, {.name = "battle_rpc", .outgoing = "C->BS", .incoming = "BS->C"})
{}

void BattleRpc::updateBattlePto(const pto::Schema& schema)
{
    _schema.class_cfg = schema.class_cfg;
    for (const auto& [id, function] : schema.function_cfg) {
        if (pto::isBattleMessage(function.function_name)) {
            _schema.function_cfg[id] = function;
            addStub(id, function);
        }
    }
}

bool BattleRpc::isKeyFrame(const pto::Call& call) const
{
    return call.name == pto::rpc_client_brpc_frame_sync::NAME;
}

} // namespace moru
