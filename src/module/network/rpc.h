/// The codec of the game connection, which also installs schemas for both connections.
#pragma once

#include "module/network/rpc_battle.h"

#include <deque>

namespace moru {

namespace host {
class Device;
}

class Rpc final : public RpcChannel {
public:
    Rpc(const pto::HandlerRegistry& handlers, BattleRpc& battleRpc, const host::Device& clock);

    void updatePto(pto::Schema schema);

    /// A development aid that imitates a slow server: queues a call of the handler. A delay that is given applies to
    /// every queued call from then on.
    void delayRpc(int id, pto::HandlerRegistry::Handler handler, pto::Args args,
                  std::optional<double> delaySeconds = std::nullopt);
    /// Runs the queued calls that are due, in the order they were queued. Call it once a frame.
    void runDelayedCalls();

private:
    /// The schema of this channel holds the battle messages too, since it hands them on to the battle codec.
    bool carries(std::string_view name) const override { return !pto::isBattleMessage(name); }

    struct DelayedCall {
        int id;
        pto::HandlerRegistry::Handler handler;
        pto::Args args;
        std::int64_t queuedAtMs;
    };

    BattleRpc& _battleRpc;
    const host::Device& _clock;
    std::deque<DelayedCall> _delayedCalls;
    double _delayMs = 3000;
};

Rpc& rpc();

} // namespace moru
