/// What a player brings into a match and takes away from it.
#pragma once

#include "devserver/battle/battle_room.h"
#include "devserver/game/player.h"

namespace moru::devserver {

/// Whether the player has the co-operative play or the arena run that such a match needs.
bool mayPlay(const Player& player, BATTLE_TYPE type);

pto::BattlePlayer toBattlePlayer(const Player& player, BATTLE_TYPE type);

/// A practice partner as strong as that player: other types, but of the same qualities and levels.
pto::BattlePlayer matchPartnerTo(const pto::BattlePlayer& player, Dice& dice);

/// Books a finished match and pushes what it changed. No reward message goes out, as it would open over the battle.
void settleMatch(Player& player, int side, BATTLE_TYPE type, const std::vector<pto::BattlePlayer>& players,
                 const MatchResult& result);

} // namespace moru::devserver
