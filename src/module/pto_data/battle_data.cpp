/*
 * Follows a match from the first request to the verdict. Requests change nothing here; replies set
 * the battle type, and a battle info message, read under that type, replaces the stored match and
 * its key frames. When the battle connection stands, the store logs in with the room and seed of
 * that message, then collects key frames and turns phase messages into game events. `enterMatch`
 * closes the way into another match until `cleanUp` opens it again.
 */
#include "module/pto_data/battle_data.h"

#include "module/network/battle_phase.h"
#include "module/network/checks.h"
#include "module/network/connect.h"
#include "module/network/handler_registry.h"
#include "module/network/server_stubs.h"
#include "module/user/user.h"
#include "tool/event_mgr.h"
#include "tool/language.h"

#include <charconv>

namespace moru {
namespace {

using namespace gEventConst;

constexpr int MAX_PORT = 65535;

BATTLE_TYPE requireBattleType(int number)
{
    const auto battleType = toBattleType(number);
    if (!battleType)
        throw pto::ProtocolError(T("battle type %d is unknown", number));
    return *battleType;
}

PlayerBattleInfo toPlayerInfo(const pto::BattlePlayer& player, int side)
{
    // Minimum and maximum are the same, so the deck must be exactly full: the loop below indexes
    // `player.balls` by slot without a check of its own.
    pto::requireRange("deck size", std::ssize(player.balls), MAX_MORU_TEMPLATE_NUM, MAX_MORU_TEMPLATE_NUM);
    const pto::PlayerCfg& cfg = player.cfg;
    // `.cfg` is filled by position, so its values must stay in the order of the target's members.
    PlayerBattleInfo info{
        .sideIndex = side,
        .baseInfo = {.name = player.baseInfo.name, .grade = player.baseInfo.grade, .honor = player.baseInfo.honor},
        .cfg = {cfg.sp, cfg.hp, cfg.cost, cfg.costDelta, cfg.critChance, cfg.critDamage},
    };
    for (std::size_t slot = 0; slot < info.balls.size(); ++slot)
        info.balls[slot] = {player.balls[slot].qxType, player.balls[slot].lv};
    return info;
}

std::optional<int> parseRoomCode(std::string_view text)
{
    // For blank text the search gives npos, which `min` cuts to the size, so the text becomes
    // empty. The next line then adds 1 to npos, which wraps to 0 and keeps it empty.
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    text = text.substr(0, text.find_last_not_of(' ') + 1);
    int code = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), code);
    // The whole text must be used up: " 42 " gives 42, but "42x" stops at the x and gives nothing.
    // Empty text and a number too large for an int report an error.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(code) : std::nullopt;
}

} // namespace

BattleInfo toBattleInfo(const pto::rpc_client_battle_info& message, BATTLE_TYPE battleType)
{
    // Exactly one player for each side, since the loop below reads the players by the index of
    // their side.
    pto::requireRange("player count", std::ssize(message.players), SIDES.size(), SIDES.size());
    BattleInfo info{
        .battleType = battleType,
        .settings = {.logicFPS = message.settings.logicFPS,
                     .oneRoundTime = message.settings.oneRoundTime,
                     .keyFrameInterval = message.settings.keyFrameInterval},
        .randomSeed = message.serverInfo.randomSeed,
        .selfIndex = message.selfIndex,
    };
    for (const int side : SIDES)
        info.playerInfoList[toIndex(side)] = toPlayerInfo(message.players[toIndex(side)], side);
    // Judges the finished info as a whole. Everything up to here is local, so a throw leaves the
    // stored match untouched.
    if (const auto fault = findFault(info))
        throw pto::ProtocolError(*fault);
    return info;
}

BattleData::BattleData(pto::HandlerRegistry& handlers, ServerStubs& server, BattleServerStubs& battleServer,
                       Connection& battleConnection, const User& user)
    : _server(server), _battleServer(battleServer), _battleConnection(battleConnection), _user(user)
{
    // Shared by both friend room replies. `nextBattleType` throws before the assignment, so a
    // refused reply neither changes the type nor reaches the callbacks; an accepted one sets the
    // type first, so callbacks already read the new one.
    const auto onRoomReply = [this](const auto& reply) {
        _curBattleType = nextBattleType(reply.battleType);
        doPtoCallBack(reply);
    };
    handlers.add<pto::rpc_client_create_friend_room>(onRoomReply);
    handlers.add<pto::rpc_client_join_friend_room>(onRoomReply);
    // Only stored: no callback runs, and readers fetch it through `resultData()`.
    handlers.add<pto::rpc_client_battle_result_data>([this](const auto& result) { _resultData = result; });
    handlers.add(*this, &BattleData::rpc_client_start_game);
    handlers.add(*this, &BattleData::rpc_client_battle_info);
    handlers.add(*this, &BattleData::rpc_client_brpc_frame_sync);
    handlers.add(*this, &BattleData::rpc_client_brpc_proto);
    passOn<pto::rpc_client_cancel_game, pto::rpc_client_cancel_friend_room, pto::rpc_client_brpc_login_return,
           pto::rpc_client_brpc_close_reason>(handlers);
    // The callback captures this store, so it must not be run after the store is gone.
    _battleConnection.setConnectCB([this] { onConnectBattleServer(); });
}

void BattleData::startGame(BATTLE_TYPE battleType)
{
    _server.send(pto::rpc_server_start_game{static_cast<int>(battleType)});
}

void BattleData::cancelGame()
{
    // Names the type taken from the last accepted reply, not the one last asked for.
    _server.send(pto::rpc_server_cancel_game{static_cast<int>(_curBattleType)});
}

void BattleData::createFriendRoom(BATTLE_TYPE battleType)
{
    _server.send(pto::rpc_server_create_friend_room{static_cast<int>(battleType)});
}

void BattleData::cancelFriendRoom()
{
    _server.send(pto::rpc_server_cancel_friend_room{static_cast<int>(_curBattleType)});
}

bool BattleData::joinFriendRoom(BATTLE_TYPE battleType, std::string_view codeText)
{
    const auto code = parseRoomCode(codeText);
    if (code)
        _server.send(pto::rpc_server_join_friend_room{static_cast<int>(battleType), *code});
    // True means only that the text was a number and the request was handed on, not that the room
    // exists.
    return code.has_value();
}

void BattleData::connectBattleServer()
{
    // Address and port come from the last battle info, so that message must have been taken in
    // first.
    _battleConnection.connect(_serverInfo.ip, _serverInfo.port);
}

void BattleData::setBattleInfo(BattleInfo info)
{
    _info = std::move(info);
    // Assigned in place, because the battle manager may hold a reference to this very object.
    _commandList = {};
    // Lets phase messages in again; after a verdict they are refused until this runs.
    _hasVerdict = false;
}

int BattleData::getCritChanceRate(int side) const
{
    // Tested first, because `at()` in the lookup would throw for a side without a record.
    return isSide(side) ? getPlayerInfoBySideIndex(side).cfg.critChance : 0;
}

int BattleData::getCritDamageRate(int side) const
{
    return isSide(side) ? getPlayerInfoBySideIndex(side).cfg.critDamage : 0;
}

void BattleData::setCommandList(const std::map<int, std::vector<int>>& keyFrames)
{
    for (const auto& [keyFrameNum, commands] : keyFrames)
        _commandList.set(keyFrameNum, parseCommands(commands));
}

void BattleData::sendCmd(int packedCommand)
{
    _battleServer.send(pto::rpc_server_brpc_cmd{{packedCommand}});
}

void BattleData::roundReady()
{
    // Key frame 0 must be there before the event, whose listeners may start the logic frames.
    putFirstKeyFrame();
    battleReport({"roundReady"});
    gEventMgr.trigEvent(BATTLE_ROUND_READY);
}

void BattleData::bossBornFinish()
{
    battleReport({"bossReady"});
    gEventMgr.trigEvent(BATTLE_BOSS_READY);
}

// This is the client's own report. The server's "bossOver" message raises a different event,
// BATTLE_ROUND_OVER.
void BattleData::bossOver()
{
    battleReport({"bossOver"});
    gEventMgr.trigEvent(BATTLE_MONSTER_CLEANED);
}

// Only reports the wish to concede; the outcome is recorded when the server's "battleOver"
// arrives.
void BattleData::giveUpBattle()
{
    battleReport({"concede"});
}

void BattleData::sendClientBattleResult(int losingSide)
{
    // The report names the winner, so a losing side 1 is sent as win 2.
    battleReport({.action = "battleOver", .win = OPPONENT_SIDE(losingSide)});
}

void BattleData::cleanUp()
{
    _curBattleType = BATTLE_TYPE::NORMAL;
    _serverInfo = {};
    _resultData = {};
    // Opens the way into a next match, which `refuseDuringMatch` had barred.
    _isInMatch = false;
    _hasMatchToEnter = false;
    setBattleInfo({});
}

void BattleData::rpc_client_start_game(const pto::rpc_client_start_game& message)
{
    // Checked before the callbacks but stored after them, so during the callbacks
    // `getCurBattleType()` still gives the previous type.
    const BATTLE_TYPE battleType = nextBattleType(message.battleType);
    doPtoCallBack(message);
    _curBattleType = battleType;
}

void BattleData::rpc_client_battle_info(const pto::rpc_client_battle_info& message)
{
    refuseDuringMatch();
    pto::requireRange("port", message.serverInfo.port, 0, MAX_PORT);
    // `toBattleInfo` does its checks before `setBattleInfo` is entered, so a faulty message costs
    // neither the stored match nor its key frames.
    setBattleInfo(toBattleInfo(message, _curBattleType));
    _serverInfo = message.serverInfo;
    // Set before the callbacks: one that calls `enterMatch` clears the flag, and setting it
    // afterwards would announce the same match again.
    _hasMatchToEnter = true;
    doPtoCallBack(message);
}

void BattleData::rpc_client_brpc_frame_sync(const pto::rpc_client_brpc_frame_sync& message)
{
    // Never refused, whatever it holds: the peer counts it too, and the match ignores a command without a rule.
    _commandList.append(parseCommands(message.commands));
}

void BattleData::rpc_client_brpc_proto(const pto::rpc_client_brpc_proto& message)
{
    const auto phase = pto::BattlePhaseMessage::parse(message.text);
    // Both sides have closed the match with the verdict; what follows could only reopen it.
    if (_hasVerdict)
        throw pto::ProtocolError(T("%s after battleOver", pto::Value(phase.action).toLogText()));
    if (phase.action == "connect") {
        gEventMgr.trigEvent(BATTLE_CONNECT, phase.param);
    } else if (phase.action == "roundBegin") {
        gEventMgr.trigEvent(BATTLE_ROUND_BEGIN, phase.param);
    } else if (phase.action == "bossBegin") {
        gEventMgr.trigEvent(BATTLE_BOSS_BEGIN, phase.param);
    } else if (phase.action == "bossOver") {
        gEventMgr.trigEvent(BATTLE_ROUND_OVER, phase.param);
    } else if (phase.action == "battleOver") {
        // Without a winner the verdict would read as a defeat.
        if (!phase.win || !isSide(*phase.win))
            throw pto::ProtocolError(
                T("battleOver must name side 1 or 2, not %s", phase.win ? std::to_string(*phase.win) : "none"));
        // The outcome is stored before the event goes out, so listeners of BATTLE_OVER can already
        // ask `isSelfWin()` and `isConcede()`.
        _winSide = phase.win;
        _isConcede = phase.concede == 1;
        _hasVerdict = true;
        gEventMgr.trigEvent(BATTLE_OVER);
    } else {
        throw pto::ProtocolError(T("phase %s is unknown", pto::Value(phase.action).toLogText()));
    }
}

void BattleData::refuseDuringMatch() const
{
    if (_isInMatch)
        throw pto::ProtocolError("a match is under way");
}

BATTLE_TYPE BattleData::nextBattleType(int number) const
{
    // Comes first, so that during a match even a valid type is refused. Both steps throw, so a
    // caller assigns only a type that passed.
    refuseDuringMatch();
    return requireBattleType(number);
}

void BattleData::onConnectBattleServer()
{
    // Repeats the room and seed of the battle info.
    _battleServer.send(pto::rpc_server_brpc_login{
        {.uid = _user.getUid(), .roomId = _serverInfo.roomId, .randomSeed = _serverInfo.randomSeed}});
}

void BattleData::sendOwn(const BattleCommand& command)
{
    if (isSelfIndex(command.sideIndex))
        sendCmd(static_cast<int>(command.pack()));
}

void BattleData::battleReport(const pto::BattlePhaseMessage& phase)
{
    // Sends the phase as text, the form that `rpc_client_brpc_proto` parses on the way in.
    _battleServer.send(pto::rpc_server_brpc_proto{phase.toText()});
}

} // namespace moru
