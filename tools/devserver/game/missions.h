/// Daily missions: drawing them, counting what a player does toward them, and the requests about them.
#pragma once

#include "battle_logic/battle_info.h"
#include "devserver/game/player.h"

namespace moru::devserver {

std::vector<DailyMission> drawMissions(Dice& dice);

void countMatch(Player& player, BATTLE_TYPE type, bool isWin, int round);
void countOpenedBoxes(Player& player, const ItemAmount& boxes);

void handle(Player& player, const pto::rpc_server_mission_complete& request);
void handle(Player& player, const pto::rpc_server_mission_change_one& request);
void handle(Player& player, const pto::rpc_server_daily_reward_get_reward& request);

} // namespace moru::devserver
