/// The requests about cards, decks, emoji and skins.
#pragma once

#include "devserver/game/player.h"

namespace moru::devserver {

// Declares one overload of the same function for each request, so that the message's type alone
// selects the handler. All take the requesting player by reference and return nothing.
void handle(Player& player, const pto::rpc_server_moru_upgrade& request);
void handle(Player& player, const pto::rpc_server_moru_set_deck& request);
void handle(Player& player, const pto::rpc_server_moru_switch_deck& request);
void handle(Player& player, const pto::rpc_server_emoji_buy& request);
void handle(Player& player, const pto::rpc_server_fight_skin_use& request);
void handle(Player& player, const pto::rpc_server_fight_skin_cancel_use& request);
void handle(Player& player, const pto::rpc_server_fight_skin_buy& request);

} // namespace moru::devserver
