/// One match as the client knows it: the way into it, its settings and players, its key frames and its phases.
#pragma once

#include "battle_logic/battle_command.h"
#include "battle_logic/battle_info.h"
#include "module/network/pto_battle.h"
#include "module/pto_data/base_pto_data.h"

namespace moru {

class BattleServerStubs;
class Connection;
class ServerStubs;
class User;

namespace pto {
struct BattlePhaseMessage;
}

/// The match that the message describes. Throws a ProtocolError when no match can be played from it.
BattleInfo toBattleInfo(const pto::rpc_client_battle_info& message, BATTLE_TYPE battleType);

class BattleData final : public BasePtoData<pto::rpc_client_start_game, pto::rpc_client_cancel_game,
                                            pto::rpc_client_create_friend_room, pto::rpc_client_cancel_friend_room,
                                            pto::rpc_client_join_friend_room, pto::rpc_client_battle_info,
                                            pto::rpc_client_brpc_login_return, pto::rpc_client_brpc_close_reason> {
public:
    BattleData(pto::HandlerRegistry& handlers, ServerStubs& server, BattleServerStubs& battleServer,
               Connection& battleConnection, const User& user);

    // The way into a match. Only the replies change anything.
    void startGame(BATTLE_TYPE battleType);
    void cancelGame();
    void createFriendRoom(BATTLE_TYPE battleType);
    void cancelFriendRoom();
    /// A code that is not a number sends nothing and gives false.
    bool joinFriendRoom(BATTLE_TYPE battleType, std::string_view codeText);
    /// Logs in to the match's battle server as soon as the connection stands.
    void connectBattleServer();

    /// The type of the pending or current match. The match itself goes by the type in its battle info.
    BATTLE_TYPE getCurBattleType() const { return _curBattleType; }
    /// What the battle manager is built from.
    const BattleInfo& battleInfo() const { return _info; }
    const BattleSettings& battleSettings() const { return _info.settings; }
    const pto::BattleServerInfo& serverInfo() const { return _serverInfo; }
    const pto::rpc_client_battle_result_data& resultData() const { return _resultData; }
    /// Starts a match afresh, without any key frame.
    void setBattleInfo(BattleInfo info);
    /// Called once a scene plays the match. Until cleanUp, the messages on the way into a match are refused: another
    /// battle info would take away the key frames and the side that the match reads, and a reply naming a battle type
    /// would change the type of the match.
    void enterMatch()
    {
        _isInMatch = true;
        _hasMatchToEnter = false;
    }
    /// A match has been announced that no scene has entered yet, such as one that came before the main scene.
    bool hasMatchToEnter() const { return _hasMatchToEnter; }

    int getSelfSideIndex() const { return _info.selfIndex; }
    int getOpponentSideIndex() const { return OPPONENT_SIDE(_info.selfIndex); }
    bool isSelfIndex(int side) const { return side == _info.selfIndex; }
    const PlayerBattleInfo& getPlayerInfoBySideIndex(int side) const { return _info.playerInfoList.at(toIndex(side)); }
    const PlayerBattleInfo& getMyPlayerInfo() const { return getPlayerInfoBySideIndex(getSelfSideIndex()); }
    const PlayerBattleInfo& getOpponentPlayerInfo() const { return getPlayerInfoBySideIndex(getOpponentSideIndex()); }
    /// Per mille; 0 for a side without a record.
    int getCritChanceRate(int side) const;
    int getCritDamageRate(int side) const;

    /// The same object for as long as the store lives, so the battle manager may keep a reference.
    const KeyFrameList& commandList() const { return _commandList; }
    /// Puts the empty key frame 0 in place, without which the first logic frame cannot run.
    void putFirstKeyFrame() { _commandList.set(0, {}); }
    /// Stores recorded key frames, as packed commands by key frame number.
    void setCommandList(const std::map<int, std::vector<int>>& keyFrames);

    // Commands. They take effect when they come back in a key frame. One for the other side is not sent.
    void buyMoru() { buyMoruTest(getSelfSideIndex()); }
    void buyMoruTest(int side) { sendOwn(BattleCommand::buy(side)); }
    void moveMoru(int from, int to) { moveMoruTest(getSelfSideIndex(), from, to); }
    void moveMoruTest(int side, int from, int to) { sendOwn(BattleCommand::move(side, from, to)); }
    void upgradeMoru(int slot) { sendOwn(BattleCommand::upgrade(getSelfSideIndex(), slot)); }
    void sendCmd(int packedCommand);

    // Phase reports.
    void roundReady();
    void bossBornFinish();
    void bossOver();
    void giveUpBattle();
    void sendClientBattleResult(int losingSide);

    /// Of the last match that the server ended; cleanUp leaves them.
    bool isSelfWin() const { return _winSide == _info.selfIndex; }
    bool isConcede() const { return _isConcede; }

    void cleanUp();

private:
    void rpc_client_start_game(const pto::rpc_client_start_game& message);
    void rpc_client_battle_info(const pto::rpc_client_battle_info& message);
    void rpc_client_brpc_frame_sync(const pto::rpc_client_brpc_frame_sync& message);
    void rpc_client_brpc_proto(const pto::rpc_client_brpc_proto& message);
    /// Throws a ProtocolError while a match is played.
    void refuseDuringMatch() const;
    /// The battle type that a reply names for the next match; the only way to a new `_curBattleType`.
    BATTLE_TYPE nextBattleType(int number) const;
    void onConnectBattleServer();
    void sendOwn(const BattleCommand& command);
    void battleReport(const pto::BattlePhaseMessage& phase);

    ServerStubs& _server;
    BattleServerStubs& _battleServer;
    Connection& _battleConnection;
    const User& _user;

    BATTLE_TYPE _curBattleType = BATTLE_TYPE::NORMAL;
    pto::BattleServerInfo _serverInfo;
    BattleInfo _info;
    KeyFrameList _commandList;
    pto::rpc_client_battle_result_data _resultData;
    std::optional<int> _winSide;
    bool _isConcede = false;
    /// The server has ended the match; any later phase of it is refused.
    bool _hasVerdict = false;
    bool _isInMatch = false;
    bool _hasMatchToEnter = false;
    Subscription _onReenter = onReenterGame([this] { cleanUp(); });
};

BattleData& battle_data();

} // namespace moru
