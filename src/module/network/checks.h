/// Guards for numbers that came from a server.
#pragma once

#include <limits>
#include <string_view>

namespace moru::pto {

struct PlayerSummary;

/// Refuses the message that is being handled, with a ProtocolError, unless low <= value <= high.
void requireRange(std::string_view what, long long value, int low, int high = std::numeric_limits<int>::max());

// These refuse the message likewise when a moru type, a card level or a player's deck is out of its range.
void requireType(int qxType);
void requireLevel(int level);
void requirePlayer(const PlayerSummary& player);

/// The sum, held at the limits of an int in place of overflowing.
int saturatingAdd(int value, int delta);

} // namespace moru::pto
