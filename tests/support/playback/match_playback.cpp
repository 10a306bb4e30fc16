/*
 * Takes the client into the battle scene, then alternates between serving and stepping it. Serving
 * first answers the phase reports sent since the last time, then queues the key frames that are
 * due. The battle's own frame count decides what is due, so the server never runs on a clock of
 * its own.
 */
#include "support/playback/match_playback.h"

#include "battle_logic/manager/battle_manager.h"
#include "module/network/battle_phase.h"
#include "module/pto_data/battle_data.h"
#include "scene/battle_scene.h"
#include "scene/battle_wait_scene.h"

namespace moru::test {

MatchPlayback::MatchPlayback(Client& client, FakeServer& peer, MatchFile match)
    : _client(client), _peer(peer), _match(std::move(match))
{
    peer.push(pto::rpc_client_start_game{.battleType = static_cast<int>(_match.info.battleType)});
    battle_data().setBattleInfo(_match.info);
    client.show<BattleWaitScene>();
    client.step();
    peer.pushPhase("connect");
    client.run(1);

    // The cast throws std::bad_cast if the battle scene is not the current one by now.
    _battle = &dynamic_cast<BaseBattleScene&>(*host::director().getCurrentScene()).getBattleMgr();
    if (_battle->getMap().isCoMap())
        peer.pushPhase("roundBegin");
}

int MatchPlayback::battleFrame() const
{
    return _battle->getFrameCount();
}

bool MatchPlayback::hasEnded() const
{
    return _battle->isBattleOver() || battleFrame() >= _match.maxFrames;
}

void MatchPlayback::serveUpTo(int frame)
{
    const auto reports = _peer.sent<pto::rpc_server_brpc_proto>();
    // Drops every pending request, not only the reports copied above, so no report is answered
    // twice.
    _peer.takeRequests();
    for (const auto& report : reports)
        answer(pto::BattlePhaseMessage::parse(report.text).action);

    // With an interval of 5 and frame 12, key frames 1 to 3 are sent, covering 15. At frame 10 two
    // are enough, as 10 is not below 10.
    while (_keyFramesSent * _match.info.settings.keyFrameInterval < frame) {
        pto::rpc_client_brpc_frame_sync keyFrame{.index = ++_keyFramesSent, .commands = {}};
        // A key frame without recorded commands is sent all the same, with an empty list.
        if (const CommandList* commands = _match.keyFrames.find(keyFrame.index))
            for (const BattleCommand& command : *commands)
                keyFrame.commands.push_back(static_cast<int>(command.pack()));
        _peer.queue(std::move(keyFrame));
    }
}

void MatchPlayback::answer(const std::string& report)
{
    if (report == "roundReady")
        _peer.pushPhase("roundBegin");
    else if (report == "bossReady" && ++_bossReadyReports % 2 == 0)
        _peer.pushPhase("bossBegin");
    else if (report == "bossOver")
        _peer.pushPhase(_battle->getMap().isCoMap() ? "roundBegin" : "bossOver");
}

void MatchPlayback::run(double seconds)
{
    // Rounded to whole frames, so a small floating-point error does not cost a step.
    for (auto frames = std::lround(seconds / Client::frameSeconds); frames > 0; --frames) {
        serve();
        _client.step();
    }
}

void MatchPlayback::skipTo(int frame, bool stopAtBoss)
{
    constexpr int FRAMES_PER_STEP = 10;
    constexpr int MOST_IDLE_STEPS = 1000;

    int idleSteps = 0;
    while (battleFrame() < frame && !hasEnded() && !(stopAtBoss && _battle->isWaitingForBossStage())) {
        const int before = battleFrame();
        // The cap keeps key frames beyond the goal from being sent: from 95 towards 100 it serves
        // up to 100, not 105.
        serveUpTo(std::min(before + FRAMES_PER_STEP, frame));
        _client.step(FRAMES_PER_STEP * _match.info.settings.logicFrameInterval());
        // Only steps in a row without progress count. A pause between phases is tolerated, but the
        // 1001st idle step throws.
        idleSteps = battleFrame() == before ? idleSteps + 1 : 0;
        if (idleSteps > MOST_IDLE_STEPS)
            throw std::runtime_error("the match is stuck at frame " + std::to_string(before));
    }
}

} // namespace moru::test
