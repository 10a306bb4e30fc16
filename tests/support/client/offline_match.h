/// Takes a client without a socket into a match and through its phases, with the test as the battle server.
#pragma once

#include "battle_logic/manager/battle_manager.h"
#include "scene/battle_scene.h"
#include "scene/battle_wait_scene.h"
#include "support/client/client.h"
#include "support/module/fake_server.h"

namespace moru::test {

class OfflineMatch {
public:
    OfflineMatch(Client& client, FakeServer& peer) : _client(client), _peer(peer) {}

    /// What the next match is made of.
    pto::rpc_client_battle_info info = FakeServer::defaultMatch();

    /// Up to the wait scene, which connects.
    void wait(BATTLE_TYPE type = BATTLE_TYPE::NORMAL)
    {
        _peer.push(pto::rpc_client_start_game{.battleType = static_cast<int>(type)});
        _peer.push(info);
        _client.show<BattleWaitScene>();
        _client.step();
    }

    /// Up to the end of the battle scene's fade.
    void enter(BATTLE_TYPE type = BATTLE_TYPE::NORMAL)
    {
        wait(type);
        _peer.pushPhase("connect");
        _client.run(0.6);
    }

    /// Up to the first round, with no request left to take.
    void begin(BATTLE_TYPE type = BATTLE_TYPE::NORMAL)
    {
        enter(type);
        _client.run(2.4);
        _peer.pushPhase("roundBegin");
        _peer.takeRequests();
    }

    /// Sends one key frame and gives the client the time to play it.
    void play(const CommandList& commands = {})
    {
        pto::rpc_client_brpc_frame_sync keyFrame;
        for (const BattleCommand& command : commands)
            keyFrame.commands.push_back(static_cast<int>(command.pack()));
        _peer.push(keyFrame);
        _client.run(0.1);
    }

    void playSeconds(double seconds)
    {
        for (int keyFrames = static_cast<int>(seconds * 10); keyFrames > 0; --keyFrames)
            play();
    }

    /// Throws after ten minutes of the match.
    void playUntil(const std::function<bool()>& condition)
    {
        for (int keyFrames = 0; !condition(); ++keyFrames) {
            if (keyFrames == 6000)
                throw std::runtime_error("the match never got there");
            play();
        }
    }

    static const BattleManager& battle()
    {
        return dynamic_cast<BaseBattleScene&>(*host::director().getCurrentScene()).getBattleMgr();
    }

private:
    Client& _client;
    FakeServer& _peer;
};

} // namespace moru::test
