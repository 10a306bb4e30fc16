/// One function for each request. A request made while its connection is closed is logged and dropped.
#pragma once

#include "module/network/pto_battle.h"

namespace moru {

class RpcChannel;

/// The requests of the game connection.
class ServerStubs {
public:
    explicit ServerStubs(RpcChannel& rpc) : _rpc(rpc) {}

    void rpc_server_version(const std::string& appVersion, const std::string& scriptVersion,
                            const std::string& ptoVersion, const std::string& channelId);
    void rpc_server_login(const pto::LoginInfo& info);
    void rpc_server_heartbeat();
    void rpc_server_execute(const std::string& command);
    void rpc_server_battle_arena_select_ball(int qxType);
    void rpc_server_battle_arena_buy_ticket();
    void rpc_server_battle_arena_get_reward(int index);
    void rpc_server_battle_arena_quit();
    void rpc_server_battle_cooperate_open_box();
    void rpc_server_battle_report_list(int reserved);
    void rpc_server_daily_reward_get_reward(int box);
    void rpc_server_moru_set_deck(int deckIndex, const std::vector<int>& ballList);
    void rpc_server_moru_switch_deck(int deckIndex);
    void rpc_server_moru_upgrade(int qxType);
    void rpc_server_emoji_buy(int emojiType);
    void rpc_server_fight_skin_use(int skinId);
    void rpc_server_fight_skin_cancel_use();
    void rpc_server_fight_skin_buy(int skinId);
    void rpc_server_gonggao_board();
    void rpc_server_honor_token_get_reward(int track, int id);
    void rpc_server_internal_buy_product(const std::string& productId);
    void rpc_server_pay_create_order(const std::string& productId);
    void rpc_server_mail_pick_reward(const std::string& glbkey, int reserved);
    void rpc_server_market_buy(int marketType, int id, int count, int reserved);
    void rpc_server_market_daily_special_info();
    void rpc_server_market_daily_special_refresh();
    void rpc_server_market_daily_special_buy(int id);
    void rpc_server_market_limit_discount_info();
    void rpc_server_market_limit_discount_buy(int id);
    void rpc_server_mission_change_one(const std::string& id);
    void rpc_server_mission_complete(const std::string& id);
    void rpc_server_rank_list(int kind);
    void rpc_server_shop_buy(const std::string& productId, int count);
    void rpc_server_user_clear_win_rate();
    void rpc_server_user_modifyname(const std::string& name);
    void rpc_server_start_game(int battleType);
    void rpc_server_cancel_game(int battleType);
    void rpc_server_create_friend_room(int battleType);
    void rpc_server_cancel_friend_room(int battleType);
    void rpc_server_join_friend_room(int battleType, int roomCode);

private:
    RpcChannel& _rpc;
};

/// The requests of the battle connection.
class BattleServerStubs {
public:
    explicit BattleServerStubs(RpcChannel& rpc) : _rpc(rpc) {}

    void rpc_server_brpc_login(const pto::BattleLogin& login);
    void rpc_server_brpc_cmd(const std::vector<int>& commands);
    void rpc_server_brpc_proto(const std::string& text);

private:
    RpcChannel& _rpc;
};

ServerStubs& server();
BattleServerStubs& battle_server();

} // namespace moru
