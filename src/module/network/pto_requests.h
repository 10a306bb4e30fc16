/// The requests from the client to the game server, except those about matches (pto_battle.h).
/// `args` lists a message's arguments in wire order.
#pragma once

#include "module/network/pto_records.h"

namespace moru::pto {

struct rpc_server_version {
    static constexpr auto NAME = "rpc_server_version";
    std::string appVersion;
    std::string scriptVersion;
    std::string ptoVersion;
    std::string channelId;
    void args(auto&& visit) { visit(appVersion, scriptVersion, ptoVersion, channelId); }
};

struct rpc_server_login {
    static constexpr auto NAME = "rpc_server_login";
    LoginInfo info;
    void args(auto&& visit) { visit(info); }
};

struct rpc_server_heartbeat {
    static constexpr auto NAME = "rpc_server_heartbeat";
};

struct rpc_server_execute {
    static constexpr auto NAME = "rpc_server_execute";
    std::string command;
    void args(auto&& visit) { visit(command); }
};

struct rpc_server_battle_arena_select_ball {
    static constexpr auto NAME = "rpc_server_battle_arena_select_ball";
    int qxType = 0;
    void args(auto&& visit) { visit(qxType); }
};

struct rpc_server_battle_arena_buy_ticket {
    static constexpr auto NAME = "rpc_server_battle_arena_buy_ticket";
};

struct rpc_server_battle_arena_get_reward {
    static constexpr auto NAME = "rpc_server_battle_arena_get_reward";
    int index = 0;
    void args(auto&& visit) { visit(index); }
};

struct rpc_server_battle_arena_quit {
    static constexpr auto NAME = "rpc_server_battle_arena_quit";
};

struct rpc_server_battle_cooperate_open_box {
    static constexpr auto NAME = "rpc_server_battle_cooperate_open_box";
};

struct rpc_server_battle_report_list {
    static constexpr auto NAME = "rpc_server_battle_report_list";
    int reserved = 0;
    void args(auto&& visit) { visit(reserved); }
};

struct rpc_server_daily_reward_get_reward {
    static constexpr auto NAME = "rpc_server_daily_reward_get_reward";
    int box = 0;
    void args(auto&& visit) { visit(box); }
};

struct rpc_server_moru_set_deck {
    static constexpr auto NAME = "rpc_server_moru_set_deck";
    int deckIndex = 0;
    std::vector<int> ballList;
    void args(auto&& visit) { visit(deckIndex, ballList); }
};

struct rpc_server_moru_switch_deck {
    static constexpr auto NAME = "rpc_server_moru_switch_deck";
    int deckIndex = 0;
    void args(auto&& visit) { visit(deckIndex); }
};

struct rpc_server_moru_upgrade {
    static constexpr auto NAME = "rpc_server_moru_upgrade";
    int qxType = 0;
    void args(auto&& visit) { visit(qxType); }
};

struct rpc_server_emoji_buy {
    static constexpr auto NAME = "rpc_server_emoji_buy";
    int emojiType = 0;
    void args(auto&& visit) { visit(emojiType); }
};

struct rpc_server_fight_skin_use {
    static constexpr auto NAME = "rpc_server_fight_skin_use";
    int skinId = 0;
    void args(auto&& visit) { visit(skinId); }
};

struct rpc_server_fight_skin_cancel_use {
    static constexpr auto NAME = "rpc_server_fight_skin_cancel_use";
};

struct rpc_server_fight_skin_buy {
    static constexpr auto NAME = "rpc_server_fight_skin_buy";
    int skinId = 0;
    void args(auto&& visit) { visit(skinId); }
};

struct rpc_server_gonggao_board {
    static constexpr auto NAME = "rpc_server_gonggao_board";
};

struct rpc_server_honor_token_get_reward {
    static constexpr auto NAME = "rpc_server_honor_token_get_reward";
    int track = 0; ///< 1 free, 2 with the pass
    int id = 0;
    void args(auto&& visit) { visit(track, id); }
};

struct rpc_server_internal_buy_product {
    static constexpr auto NAME = "rpc_server_internal_buy_product";
    std::string productId;
    void args(auto&& visit) { visit(productId); }
};

struct rpc_server_pay_create_order {
    static constexpr auto NAME = "rpc_server_pay_create_order";
    std::string productId;
    void args(auto&& visit) { visit(productId); }
};

struct rpc_server_mail_pick_reward {
    static constexpr auto NAME = "rpc_server_mail_pick_reward";
    std::string glbkey;
    int reserved = 0;
    void args(auto&& visit) { visit(glbkey, reserved); }
};

struct rpc_server_market_buy {
    static constexpr auto NAME = "rpc_server_market_buy";
    int marketType = 0; ///< 1 gold packs, 2 boxes
    int id = 0;
    int count = 1;
    int reserved = 0;
    void args(auto&& visit) { visit(marketType, id, count, reserved); }
};

struct rpc_server_market_daily_special_info {
    static constexpr auto NAME = "rpc_server_market_daily_special_info";
};

struct rpc_server_market_daily_special_refresh {
    static constexpr auto NAME = "rpc_server_market_daily_special_refresh";
};

struct rpc_server_market_daily_special_buy {
    static constexpr auto NAME = "rpc_server_market_daily_special_buy";
    int id = 0;
    void args(auto&& visit) { visit(id); }
};

struct rpc_server_market_limit_discount_info {
    static constexpr auto NAME = "rpc_server_market_limit_discount_info";
};

struct rpc_server_market_limit_discount_buy {
    static constexpr auto NAME = "rpc_server_market_limit_discount_buy";
    int id = 0;
    void args(auto&& visit) { visit(id); }
};

struct rpc_server_mission_change_one {
    static constexpr auto NAME = "rpc_server_mission_change_one";
    std::string id;
    void args(auto&& visit) { visit(id); }
};

struct rpc_server_mission_complete {
    static constexpr auto NAME = "rpc_server_mission_complete";
    std::string id;
    void args(auto&& visit) { visit(id); }
};

struct rpc_server_rank_list {
    static constexpr auto NAME = "rpc_server_rank_list";
    int kind = 0; ///< 1 by honour, 2 by co-operative round
    void args(auto&& visit) { visit(kind); }
};

struct rpc_server_shop_buy {
    static constexpr auto NAME = "rpc_server_shop_buy";
    std::string productId;
    int count = 1;
    void args(auto&& visit) { visit(productId, count); }
};

struct rpc_server_user_clear_win_rate {
    static constexpr auto NAME = "rpc_server_user_clear_win_rate";
};

struct rpc_server_user_modifyname {
    static constexpr auto NAME = "rpc_server_user_modifyname";
    std::string name;
    void args(auto&& visit) { visit(name); }
};

} // namespace moru::pto
