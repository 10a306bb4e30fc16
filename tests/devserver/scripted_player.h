/// A player at the level of the protocol. It does what the battle scenes do, and when they do it, without a screen.
#pragma once

#include "battle_logic/manager/battle_manager.h"
#include "devserver/base/peer.h"
#include "devserver/battle/practice_partner.h"
#include "module/network/battle_phase.h"
#include "module/network/pto_battle.h"

#include <filesystem>

namespace moru::test {

class ScriptedPlayer final : private BattleListener {
public:
    ScriptedPlayer(const std::filesystem::path& keyFolder, int port, const std::string& account);

    /// One fiftieth of a second.
    void step();
    /// A handshake takes real time, during which the server's clock should stand still.
    bool isConnecting() const { return _handshakes > 0; }

    void send(auto request) { _game->send(devserver::toPackage(std::move(request))); }
    void sendToBattle(auto request) { _battleSocket->send(devserver::toPackage(std::move(request))); }
    void report(const pto::BattlePhaseMessage& phase) { sendToBattle(pto::rpc_server_brpc_proto{phase.toText()}); }
    void cutBattleConnection() { _battleSocket->close(); }

    template <class Message>
    std::optional<Message> last() const
    {
        const auto args = _lastArgs.find(Message::NAME);
        return args == _lastArgs.end() ? std::nullopt : std::optional(pto::fromArgs<Message>(args->second));
    }

    const BattleManager* battle() const { return _battle.get(); }
    const KeyFrameList& keyFrames() const { return _keyFrames; }

    /// An idle player sends no command.
    bool isIdle = false;
    /// Changes the battle login before it is sent.
    std::function<void(pto::BattleLogin&)> forgeLogin = [](pto::BattleLogin&) {};

    // Of the current match.
    /// What the server announced, in order.
    std::vector<std::string> phases;
    std::optional<pto::BattlePhaseMessage> result;
    /// The round that had begun whenever the roulette opened.
    std::vector<int> rouletteRounds;
    int keyFramesDuringPauses = 0;
    /// The most steps between two key frames.
    int longestSilence = 0;

private:
    std::unique_ptr<host::MessageSocket> connect(int port, std::function<void()> onConnected);
    void read(host::MessageSocket& socket);
    /// False after a key frame, of which a client takes one a frame.
    bool readPackage(host::MessageSocket& socket);
    void enterWaitScene(const pto::rpc_client_battle_info& message);
    void onPhase(const pto::BattlePhaseMessage& phase);
    void openRoulette();
    void reportLater(const std::string& action, int steps);

    void onEnterBossStage() override;
    void onBossOver() override { report({"bossOver"}); }
    void onTryOver(int losingSide) override;

    std::filesystem::path _keyFolder;
    int _handshakes = 0;
    std::unique_ptr<host::MessageSocket> _game;
    std::unique_ptr<host::MessageSocket> _battleSocket;
    std::map<std::string, pto::Args> _lastArgs;

    BATTLE_TYPE _type = BATTLE_TYPE::NORMAL;
    KeyFrameList _keyFrames;
    std::unique_ptr<BattleManager> _battle;
    devserver::PracticePartner _hands{1};
    bool _isTicking = false;
    int _step = 0;
    int _lastKeyFrameStep = 0;
    /// By the step at which they are due.
    std::multimap<int, std::string> _reports;
};

} // namespace moru::test
