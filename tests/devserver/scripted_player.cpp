/*
 * Plays the client's part in a match without a user interface: it logs in, follows the server's
 * messages and runs its own simulation of the battle. Each step() reads the game socket and then
 * the battle socket, sends the reports that are due and advances the battle unless it is paused. A
 * battle info message on the game socket opens the second connection, over which phases and key
 * frames arrive. Phases stop and restart the simulation, and key frames feed it and prompt the
 * next move.
 */
#include "devserver/scripted_player.h"

#include "module/network/pto_requests.h"
#include "module/pto_data/battle_data.h"
#include "tool/resources.h"

namespace moru::test {
namespace {

constexpr int ROULETTE_STEPS = 150;
constexpr int BOSS_ENTRY_STEPS = 140;

} // namespace

// The connection is made in the initializer list and reads its keys from _keyFolder, so that
// member has to be initialised before _game.
ScriptedPlayer::ScriptedPlayer(const std::filesystem::path& keyFolder, int port, const std::string& account)
    : _keyFolder(keyFolder), _game(connect(port, [this, account] { send(pto::rpc_server_login{{.openid = account}}); }))
{}

std::unique_ptr<host::MessageSocket> ScriptedPlayer::connect(int port, std::function<void()> onConnected)
{
    auto socket = host::MessageSocket::create();
    socket->set_client_privatekey(resources::readFile(_keyFolder / "client.key").value());
    socket->set_server_publickey(resources::readFile(_keyFolder / "server.pub").value());
    // The callback holds this, so a player must stay at his address while a socket lives.
    socket->setScriptConnectedCB([this, onConnected = std::move(onConnected)](host::MessageSocket&) {
        --_handshakes;
        onConnected();
    });
    socket->connect("127.0.0.1", port);
    ++_handshakes;
    return socket;
}

void ScriptedPlayer::step()
{
    ++_step;
    read(*_game);
    if (_battleSocket)
        read(*_battleSocket);
    // extract() takes out one entry at a time, so several reports due in the same step all go out.
    // It finds only the exact step, which works because _step grows by one.
    while (const auto due = _reports.extract(_step))
        report({due.mapped()});
    if (_isTicking)
        _battle->callOut();
}

void ScriptedPlayer::read(host::MessageSocket& socket)
{
    socket.dispatch();
    while (socket.getNextPackage() > 0)
        if (!readPackage(socket))
            break;
}

bool ScriptedPlayer::readPackage(host::MessageSocket& socket)
{
    const pto::Call call = pto::unpack(pto::rpc_schema_table(), socket.currentPackage());
    _lastArgs[call.name] = call.args;
    if (call.name == pto::rpc_client_start_game::NAME || call.name == pto::rpc_client_create_friend_room::NAME ||
        call.name == pto::rpc_client_join_friend_room::NAME) {
        // The battle info is converted with this type, so it is remembered from the answer that
        // comes before it.
        _type = static_cast<BATTLE_TYPE>(*call.args.front().as<int>());
    } else if (call.name == pto::rpc_client_battle_info::NAME) {
        enterWaitScene(pto::fromArgs<pto::rpc_client_battle_info>(call.args));
    } else if (call.name == pto::rpc_client_brpc_proto::NAME) {
        onPhase(pto::BattlePhaseMessage::parse(pto::fromArgs<pto::rpc_client_brpc_proto>(call.args).text));
    } else if (call.name == pto::rpc_client_brpc_frame_sync::NAME) {
        _keyFrames.append(parseCommands(pto::fromArgs<pto::rpc_client_brpc_frame_sync>(call.args).commands));
        // Nothing is measured at the first key frame, which has no predecessor.
        if (_lastKeyFrameStep > 0)
            longestSilence = std::max(longestSilence, _step - _lastKeyFrameStep);
        _lastKeyFrameStep = _step;
        keyFramesDuringPauses += _isTicking ? 0 : 1;
        if (const auto move = isIdle ? std::nullopt : _hands.think(_battle->getPlayerObj(true)))
            sendToBattle(pto::rpc_server_brpc_cmd{{static_cast<int>(move->pack())}});
        // Ends the reading for this step, so the battle advances before another key frame is
        // taken.
        return false;
    }
    return true;
}

void ScriptedPlayer::enterWaitScene(const pto::rpc_client_battle_info& message)
{
    phases.clear();
    result.reset();
    rouletteRounds.clear();
    _reports.clear();
    _keyFrames = {};
    _keyFrames.set(0, {});
    _battle = BattleManager::create(toBattleInfo(message, _type), _keyFrames, this);

    pto::BattleLogin login{last<pto::rpc_client_user_prop>()->prop.uid, message.serverInfo.roomId,
                           message.serverInfo.randomSeed};
    // Runs before the callback below copies the login, so a forged field is what the server
    // receives.
    forgeLogin(login);
    _battleSocket =
        connect(message.serverInfo.port, [this, login] { sendToBattle(pto::rpc_server_brpc_login{login}); });
}

void ScriptedPlayer::onPhase(const pto::BattlePhaseMessage& phase)
{
    const bool isDuel = _type != BATTLE_TYPE::COOPERATION;
    phases.push_back(phase.action);
    if (phase.action == "connect")
        _battle->onNewRound();
    // Only a duel pauses here. In co-operation the same phases fall through to the last branch and
    // the simulation runs on.
    if (isDuel && (phase.action == "connect" || phase.action == "bossOver")) {
        openRoulette();
    } else if (phase.action == "battleOver") {
        _isTicking = false;
        result = phase;
    } else {
        _isTicking = true;
        if (phase.action == "bossBegin")
            _battle->realEnterBossStage();
    }
}

void ScriptedPlayer::openRoulette()
{
    _isTicking = false;
    // After "connect" onNewRound() has already run, so the first entry is round 1.
    rouletteRounds.push_back(_battle->getRoundNum());
    reportLater("roundReady", ROULETTE_STEPS);
}

void ScriptedPlayer::reportLater(const std::string& action, int steps)
{
    _reports.emplace(_step + steps, action);
}

void ScriptedPlayer::onEnterBossStage()
{
    // Stands still until the server answers with "bossBegin".
    _isTicking = false;
    // One for each board. The second may well arrive after "bossBegin" has gone out.
    reportLater("bossReady", BOSS_ENTRY_STEPS);
    reportLater("bossReady", BOSS_ENTRY_STEPS + 5);
}

void ScriptedPlayer::onTryOver(int losingSide)
{
    _isTicking = false;
    // The report names the winner: if side 1 loses, it says 2. The result is set only when the
    // server sends its own "battleOver".
    report({"battleOver", OPPONENT_SIDE(losingSide)});
}

} // namespace moru::test
