/// An account over time: what it starts with, its days, and the requests about the account itself.
#pragma once

#include "devserver/game/player.h"

namespace moru::devserver {

inline constexpr std::size_t MAX_NAME_BYTES = 48;

/// Not a beginner: a player some days in, so that every screen has something to show and to claim.
Player makePlayer(Environment& environment, int uid, const std::string& account);

/// Renews missions, offers and co-operative plays.
void startNewDay(Player& player);

/// The advert and the update notes.
void pushNotices(const Player& player);

void handle(Player& player, const pto::rpc_server_user_modifyname& request);
void handle(Player& player, const pto::rpc_server_user_clear_win_rate& request);
void handle(Player& player, const pto::rpc_server_gonggao_board& request);
void handle(Player& player, const pto::rpc_server_battle_report_list& request);
/// The console's commands: "set gold|diamond|honor|exp AMOUNT", "give ITEM_KEY AMOUNT" and "newday".
void handle(Player& player, const pto::rpc_server_execute& request);

} // namespace moru::devserver
