/*
 * Fakes a match by handing canned messages to the registered handlers: the match data, the
 * beginning, key frames on a timer and the result. Commands queue up between two frames and leave
 * together in the next one. The phases share the heartbeat timer, which ready starts and over
 * stops.
 */
#include "module/debug/simulate_server.h"

#include "module/network/pto_battle.h"
#include "module/network/rpc_channel.h"
#include "tool/logger.h"

namespace moru {
namespace {

constexpr pto::FrameSettings FRAME_SETTINGS{.logicFPS = 50, .oneRoundTime = 60, .keyFrameInterval = 5};
constexpr pto::PlayerCfg START{.sp = 1000, .hp = 3, .cost = 10, .costDelta = 10, .critChance = 100, .critDamage = 1500};

} // namespace

void SimulateServer::rpc_server_match_battle()
{
    const pto::rpc_client_battle_info match{
        .settings = FRAME_SETTINGS,
        .selfIndex = 1,
        .players = {{{.name = T("测试甲"), .grade = 6}, START, {{32}, {27}, {24}, {22}, {25}}},
                    {{.name = T("测试乙"), .grade = 3}, START, {{11}, {24}, {14}, {9}, {18}}}},
    };
    call(pto::rpc_client_battle_info::NAME, pto::toArgs(match));
}

void SimulateServer::rpc_server_battle_ready()
{
    call("rpc_client_battle_begin");
    startBattleHeartBeat();
}

void SimulateServer::rpc_server_battle_over()
{
    stopBattleHeartBeat();
    call("rpc_client_battle_result");
}

void SimulateServer::sendCommand()
{
    if (_battleCommandList.empty())
        _battleCommandList.emplace_back(0);
    // The exchange empties the queue before the handler runs, so a command queued during the call
    // waits for the next frame. The whole list is one argument.
    call("rpc_client_battle_commands", {pto::Value(std::exchange(_battleCommandList, {}))});
}

void SimulateServer::startBattleHeartBeat()
{
    // 5 frames at 50 per second give 0.1 seconds; without the cast the integer division would give
    // 0.
    constexpr double interval = static_cast<double>(FRAME_SETTINGS.keyFrameInterval) / FRAME_SETTINGS.logicFPS;
    // A second start keeps the running timer and its beat.
    if (!_heartbeat.isActive())
        _heartbeat = _scheduler.every(interval, [this] { sendCommand(); });
}

void SimulateServer::call(std::string_view name, const pto::Args& args) const
{
    if (const auto* handler = _handlers.find(name))
        runHandler(*handler, name, args);
    else
        gLogger::error("simulated server: function not exist:", name);
}

} // namespace moru
