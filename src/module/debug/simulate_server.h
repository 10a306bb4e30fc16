/// A battle server inside the client, for experiments. It calls handlers directly, in an older form of the protocol.
#pragma once

#include "host/action/scheduler.h"
#include "module/network/handler_registry.h"

namespace moru {

/// Nothing in the client uses it, and of its messages only rpc_client_battle_info has a handler there. The others are
/// logged and dropped unless the experiment adds handlers for them.
class SimulateServer {
public:
    SimulateServer(const pto::HandlerRegistry& handlers, host::Scheduler& scheduler)
        : _handlers(handlers), _scheduler(scheduler)
    {}

    void rpc_server_match_battle();
    void rpc_server_battle_ready();
    void rpc_server_prepare_to_enter_boss_stage() { stopBattleHeartBeat(); }
    void rpc_server_boss_born_finish() { startBattleHeartBeat(); }
    void rpc_server_battle_over();
    void rpc_server_battle_command(int command) { _battleCommandList.emplace_back(command); }

    /// Sends one key frame: the queued commands, or the single value 0.
    void sendCommand();
    void startBattleHeartBeat();
    void stopBattleHeartBeat() { _heartbeat.stop(); }

private:
    void call(std::string_view name, const pto::Args& args = {}) const;

    const pto::HandlerRegistry& _handlers;
    host::Scheduler& _scheduler;
    pto::Value::List _battleCommandList;
    host::Timer _heartbeat;
};

SimulateServer& gServer();

} // namespace moru
