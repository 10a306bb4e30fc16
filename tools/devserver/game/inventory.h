/// Taking from and giving to a player, with the cost and reward messages that keep the client's copy in step.
#pragma once

#include "devserver/game/player.h"

namespace moru::devserver {

/// The most of anything that a player holds, so that no sum overflows on either end.
inline constexpr int MAX_AMOUNT = 999'999'999;

/// Takes currencies and spare cards: all of them or, with a Refusal, none. A price of 0 is always paid.
void pay(Player& player, const ItemList& price);

/// Gives the items in one reward message. Boxes are opened and random cards drawn on the spot.
void grant(Player& player, const ItemList& items);

std::vector<int> typesOfQuality(int quality);
/// The level at which a card of that type starts.
int firstLevel(int qxType);

} // namespace moru::devserver
