/// An arena run, from the ticket through the picks and matches to its end.
#pragma once

#include "devserver/game/player.h"

namespace moru::devserver {

/// Every card of an arena deck plays at the first level that all qualities share.
inline constexpr int ARENA_CARD_LEVEL = 7;

void countArenaMatch(Player& player, bool isWin);

void handle(Player& player, const pto::rpc_server_battle_arena_buy_ticket& request);
void handle(Player& player, const pto::rpc_server_battle_arena_select_ball& request);
void handle(Player& player, const pto::rpc_server_battle_arena_get_reward& request);
void handle(Player& player, const pto::rpc_server_battle_arena_quit& request);

} // namespace moru::devserver
