#include "module/network/server_stubs.h"

#include "module/network/pto_requests.h"
#include "module/network/rpc_channel.h"

namespace moru {

void ServerStubs::rpc_server_version(const std::string& appVersion, const std::string& scriptVersion,
                                     const std::string& ptoVersion, const std::string& channelId)
{
    _rpc.send(pto::rpc_server_version{appVersion, scriptVersion, ptoVersion, channelId});
}

void ServerStubs::rpc_server_login(const pto::LoginInfo& info)
{
    _rpc.send(pto::rpc_server_login{info});
}

void ServerStubs::rpc_server_heartbeat()
{
    _rpc.send(pto::rpc_server_heartbeat{});
}

void ServerStubs::rpc_server_execute(const std::string& command)
{
    _rpc.send(pto::rpc_server_execute{command});
}

void ServerStubs::rpc_server_battle_arena_select_ball(int qxType)
{
    _rpc.send(pto::rpc_server_battle_arena_select_ball{qxType});
}

void ServerStubs::rpc_server_battle_arena_buy_ticket()
{
    _rpc.send(pto::rpc_server_battle_arena_buy_ticket{});
}

void ServerStubs::rpc_server_battle_arena_get_reward(int index)
{
    _rpc.send(pto::rpc_server_battle_arena_get_reward{index});
}

void ServerStubs::rpc_server_battle_arena_quit()
{
    _rpc.send(pto::rpc_server_battle_arena_quit{});
}

void ServerStubs::rpc_server_battle_cooperate_open_box()
{
    _rpc.send(pto::rpc_server_battle_cooperate_open_box{});
}

void ServerStubs::rpc_server_battle_report_list(int reserved)
{
    _rpc.send(pto::rpc_server_battle_report_list{reserved});
}

void ServerStubs::rpc_server_daily_reward_get_reward(int box)
{
    _rpc.send(pto::rpc_server_daily_reward_get_reward{box});
}

void ServerStubs::rpc_server_moru_set_deck(int deckIndex, const std::vector<int>& ballList)
{
    _rpc.send(pto::rpc_server_moru_set_deck{deckIndex, ballList});
}

void ServerStubs::rpc_server_moru_switch_deck(int deckIndex)
{
    _rpc.send(pto::rpc_server_moru_switch_deck{deckIndex});
}

void ServerStubs::rpc_server_moru_upgrade(int qxType)
{
    _rpc.send(pto::rpc_server_moru_upgrade{qxType});
}

void ServerStubs::rpc_server_emoji_buy(int emojiType)
{
    _rpc.send(pto::rpc_server_emoji_buy{emojiType});
}

void ServerStubs::rpc_server_fight_skin_use(int skinId)
{
    _rpc.send(pto::rpc_server_fight_skin_use{skinId});
}

void ServerStubs::rpc_server_fight_skin_cancel_use()
{
    _rpc.send(pto::rpc_server_fight_skin_cancel_use{});
}

void ServerStubs::rpc_server_fight_skin_buy(int skinId)
{
    _rpc.send(pto::rpc_server_fight_skin_buy{skinId});
}

void ServerStubs::rpc_server_gonggao_board()
{
    _rpc.send(pto::rpc_server_gonggao_board{});
}

void ServerStubs::rpc_server_honor_token_get_reward(int track, int id)
{
    _rpc.send(pto::rpc_server_honor_token_get_reward{track, id});
}

void ServerStubs::rpc_server_internal_buy_product(const std::string& productId)
{
    _rpc.send(pto::rpc_server_internal_buy_product{productId});
}

void ServerStubs::rpc_server_pay_create_order(const std::string& productId)
{
    _rpc.send(pto::rpc_server_pay_create_order{productId});
}

void ServerStubs::rpc_server_mail_pick_reward(const std::string& glbkey, int reserved)
{
    _rpc.send(pto::rpc_server_mail_pick_reward{glbkey, reserved});
}

void ServerStubs::rpc_server_market_buy(int marketType, int id, int count, int reserved)
{
    _rpc.send(pto::rpc_server_market_buy{marketType, id, count, reserved});
}

void ServerStubs::rpc_server_market_daily_special_info()
{
    _rpc.send(pto::rpc_server_market_daily_special_info{});
}

void ServerStubs::rpc_server_market_daily_special_refresh()
{
    _rpc.send(pto::rpc_server_market_daily_special_refresh{});
}

void ServerStubs::rpc_server_market_daily_special_buy(int id)
{
    _rpc.send(pto::rpc_server_market_daily_special_buy{id});
}

void ServerStubs::rpc_server_market_limit_discount_info()
{
    _rpc.send(pto::rpc_server_market_limit_discount_info{});
}

void ServerStubs::rpc_server_market_limit_discount_buy(int id)
{
    _rpc.send(pto::rpc_server_market_limit_discount_buy{id});
}

void ServerStubs::rpc_server_mission_change_one(const std::string& id)
{
    _rpc.send(pto::rpc_server_mission_change_one{id});
}

void ServerStubs::rpc_server_mission_complete(const std::string& id)
{
    _rpc.send(pto::rpc_server_mission_complete{id});
}

void ServerStubs::rpc_server_rank_list(int kind)
{
    _rpc.send(pto::rpc_server_rank_list{kind});
}

void ServerStubs::rpc_server_shop_buy(const std::string& productId, int count)
{
    _rpc.send(pto::rpc_server_shop_buy{productId, count});
}

void ServerStubs::rpc_server_user_clear_win_rate()
{
    _rpc.send(pto::rpc_server_user_clear_win_rate{});
}

void ServerStubs::rpc_server_user_modifyname(const std::string& name)
{
    _rpc.send(pto::rpc_server_user_modifyname{name});
}

void ServerStubs::rpc_server_start_game(int battleType)
{
    _rpc.send(pto::rpc_server_start_game{battleType});
}

void ServerStubs::rpc_server_cancel_game(int battleType)
{
    _rpc.send(pto::rpc_server_cancel_game{battleType});
}

void ServerStubs::rpc_server_create_friend_room(int battleType)
{
    _rpc.send(pto::rpc_server_create_friend_room{battleType});
}

void ServerStubs::rpc_server_cancel_friend_room(int battleType)
{
    _rpc.send(pto::rpc_server_cancel_friend_room{battleType});
}

void ServerStubs::rpc_server_join_friend_room(int battleType, int roomCode)
{
    _rpc.send(pto::rpc_server_join_friend_room{battleType, roomCode});
}

void BattleServerStubs::rpc_server_brpc_login(const pto::BattleLogin& login)
{
    _rpc.send(pto::rpc_server_brpc_login{login});
}

void BattleServerStubs::rpc_server_brpc_cmd(const std::vector<int>& commands)
{
    _rpc.send(pto::rpc_server_brpc_cmd{commands});
}

void BattleServerStubs::rpc_server_brpc_proto(const std::string& text)
{
    _rpc.send(pto::rpc_server_brpc_proto{text});
}

} // namespace moru
