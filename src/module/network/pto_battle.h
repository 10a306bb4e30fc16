/// The messages about matches, in both directions. Those named "_brpc_" travel on the battle connection.
#pragma once

#include "module/network/pto_records.h"
#include "module/network/value.h"

namespace moru::pto {

// A record: fields hands the visitor each member under its wire name, so that string, not the C++
// name, ties it to the schema.
struct BattleServerInfo {
    static constexpr auto NAME = "BattleServerInfo";
    std::string ip;
    int port = 0;
    int roomId = 0;
    int randomSeed = 67;

    void fields(auto&& visit)
    {
        visit("ip", ip);
        visit("port", port);
        visit("roomId", roomId);
        visit("randomSeed", randomSeed);
    }
};

// Each default is above 0, so a field that a pushed schema leaves out does not read as 0 but as
// 50, 120 or 5.
struct FrameSettings {
    static constexpr auto NAME = "FrameSettings";
    int logicFPS = 50;
    int oneRoundTime = 120;
    int keyFrameInterval = 5;

    void fields(auto&& visit)
    {
        visit("logicFPS", logicFPS);
        visit("oneRoundTime", oneRoundTime);
        visit("keyFrameInterval", keyFrameInterval);
    }
};

struct PlayerCfg {
    static constexpr auto NAME = "PlayerCfg";
    int sp = 0;
    int hp = 0;
    int cost = 0;
    int costDelta = 0;
    int critChance = 0;
    int critDamage = 0;

    void fields(auto&& visit)
    {
        visit("sp", sp);
        visit("hp", hp);
        visit("cost", cost);
        visit("costDelta", costDelta);
        visit("critChance", critChance);
        visit("critDamage", critDamage);
    }
};

struct BattlePlayer {
    static constexpr auto NAME = "BattlePlayer";
    BaseInfo baseInfo;
    PlayerCfg cfg;
    std::vector<Ball> balls;

    void fields(auto&& visit)
    {
        visit("baseInfo", baseInfo);
        visit("cfg", cfg);
        visit("balls", balls);
    }
};

// roomId and randomSeed bear the same names as in BattleServerInfo, but nothing here copies them:
// whoever sends this must set them, or 0 goes out, not the 67 that the other record starts with.
struct BattleLogin {
    static constexpr auto NAME = "BattleLogin";
    int uid = 0;
    int roomId = 0;
    int randomSeed = 0;

    void fields(auto&& visit)
    {
        visit("uid", uid);
        visit("roomId", roomId);
        visit("randomSeed", randomSeed);
    }
};

// A message, unlike a record, has args, which passes its values without names; their order is what
// ties them to the schema. pack finds the id by NAME and HandlerRegistry the handler, so each
// message needs a NAME of its own.
struct rpc_server_start_game {
    static constexpr auto NAME = "rpc_server_start_game";
    int battleType = 0;
    void args(auto&& visit) { visit(battleType); }
};

struct rpc_client_start_game {
    static constexpr auto NAME = "rpc_client_start_game";
    int battleType = 0;
    int result = 0; ///< 0: matching has started
    void args(auto&& visit) { visit(battleType, result); }
};

struct rpc_server_cancel_game {
    static constexpr auto NAME = "rpc_server_cancel_game";
    int battleType = 0;
    void args(auto&& visit) { visit(battleType); }
};

// The first argument is not used but must stay in args: without it, result would take the first
// place instead of the second.
struct rpc_client_cancel_game {
    static constexpr auto NAME = "rpc_client_cancel_game";
    Value ignored = 0;
    int result = 0;
    void args(auto&& visit) { visit(ignored, result); }
};

struct rpc_server_create_friend_room {
    static constexpr auto NAME = "rpc_server_create_friend_room";
    int battleType = 0;
    void args(auto&& visit) { visit(battleType); }
};

struct rpc_client_create_friend_room {
    static constexpr auto NAME = "rpc_client_create_friend_room";
    int battleType = 0;
    int result = 0; ///< 0: the room was created
    int roomCode = 0;
    void args(auto&& visit) { visit(battleType, result, roomCode); }
};

struct rpc_server_cancel_friend_room {
    static constexpr auto NAME = "rpc_server_cancel_friend_room";
    int battleType = 0;
    void args(auto&& visit) { visit(battleType); }
};

struct rpc_client_cancel_friend_room {
    static constexpr auto NAME = "rpc_client_cancel_friend_room";
    Value ignored = 0;
    int result = 0;
    void args(auto&& visit) { visit(ignored, result); }
};

// Both arguments are int, so a swap of battleType and roomCode would compile and still fit the
// schema; keep this order.
struct rpc_server_join_friend_room {
    static constexpr auto NAME = "rpc_server_join_friend_room";
    int battleType = 0;
    int roomCode = 0;
    void args(auto&& visit) { visit(battleType, roomCode); }
};

struct rpc_client_join_friend_room {
    static constexpr auto NAME = "rpc_client_join_friend_room";
    int battleType = 0;
    int result = 0;
    void args(auto&& visit) { visit(battleType, result); }
};

// One message brings the server, the timing and the players with their balls. Values in nested
// lists count too towards the limits in codec.h, and unpack throws when one is exceeded.
struct rpc_client_battle_info {
    static constexpr auto NAME = "rpc_client_battle_info";
    BattleServerInfo serverInfo;
    FrameSettings settings;
    int selfIndex = 1;
    std::vector<BattlePlayer> players;
    void args(auto&& visit) { visit(serverInfo, settings, selfIndex, players); }
};

// All three are Value, so a handler cannot count on numbers; the 0 only sets the type in the
// built-in schema.
struct rpc_client_battle_result_data {
    static constexpr auto NAME = "rpc_client_battle_result_data";
    Value scoreDelta = 0;
    Value winCombo = 0;
    Value advFlag = 0;
    void args(auto&& visit) { visit(scoreDelta, winCombo, advFlag); }
};

struct rpc_server_brpc_login {
    static constexpr auto NAME = "rpc_server_brpc_login";
    BattleLogin login;
    void args(auto&& visit) { visit(login); }
};

struct rpc_client_brpc_login_return {
    static constexpr auto NAME = "rpc_client_brpc_login_return";
    Value ignored = 0;
    void args(auto&& visit) { visit(ignored); }
};

// The defaults differ in type, a number for reason and a text for message, and the built-in schema
// takes its types from them. A received value may have another type.
struct rpc_client_brpc_close_reason {
    static constexpr auto NAME = "rpc_client_brpc_close_reason";
    Value reason = 0;
    Value message = "";
    void args(auto&& visit) { visit(reason, message); }
};

struct rpc_server_brpc_cmd {
    static constexpr auto NAME = "rpc_server_brpc_cmd";
    std::vector<int> commands;
    void args(auto&& visit) { visit(commands); }
};

// The commands are the second argument here, behind index; in rpc_server_brpc_cmd they are the
// first and only one.
struct rpc_client_brpc_frame_sync {
    static constexpr auto NAME = "rpc_client_brpc_frame_sync";
    int index = 0;
    std::vector<int> commands;
    void args(auto&& visit) { visit(index, commands); }
};

// Has the shape of rpc_client_brpc_proto, yet is a type of its own, since messages are looked up
// by name. The text is not parsed at this level.
struct rpc_server_brpc_proto {
    static constexpr auto NAME = "rpc_server_brpc_proto";
    std::string text; ///< a BattlePhaseMessage
    void args(auto&& visit) { visit(text); }
};

struct rpc_client_brpc_proto {
    static constexpr auto NAME = "rpc_client_brpc_proto";
    std::string text; ///< a BattlePhaseMessage
    void args(auto&& visit) { visit(text); }
};

} // namespace moru::pto
