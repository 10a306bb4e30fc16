/// The codec of the battle connection.
#pragma once

#include "module/network/rpc_channel.h"

namespace moru {

/// Knows no message until the game codec hands it its share of a schema, and so decodes none that belongs to the game
/// connection. A pass delivers at most one key frame.
class BattleRpc final : public RpcChannel {
public:
    explicit BattleRpc(const pto::HandlerRegistry& handlers);

    /// Takes the record types and the battle messages of the schema. Messages of earlier schemas stay unless replaced.
    void updateBattlePto(const pto::Schema& schema);

private:
    bool isKeyFrame(const pto::Call& call) const override;
};

} // namespace moru
