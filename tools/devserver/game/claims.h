/// The requests that collect what a player has earned: honour rewards, mail attachments and the co-operative box.
#pragma once

#include "devserver/game/player.h"

namespace moru::devserver {

void handle(Player& player, const pto::rpc_server_honor_token_get_reward& request);
void handle(Player& player, const pto::rpc_server_mail_pick_reward& request);
void handle(Player& player, const pto::rpc_server_battle_cooperate_open_box& request);

} // namespace moru::devserver
