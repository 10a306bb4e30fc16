/*
 * Measures the numbers of a message against the limits of the game's tables and throws on the
 * first bad one. All range checks end in requireRange().
 */
#include "module/network/checks.h"

#include "battle_logic/battle_const.h"
#include "data/cfg_moru.h"
#include "module/network/pto_records.h"
#include "module/network/value.h"
#include "tool/language.h"

#include <algorithm>

namespace moru::pto {

// The wide parameter lets a container's size be compared before anything narrows it to an int.
void requireRange(std::string_view what, long long value, int low, int high)
{
    if (value < low || value > high)
        throw ProtocolError(T("%s %d is out of range", what, value));
}

void requireType(int qxType)
{
    requireRange("moru type", qxType, 1, MORU_TYPE_COUNT);
}

void requireLevel(int level)
{
    requireRange("card level", level, 1, CARD_LEVEL_COUNT);
}

void requirePlayer(const PlayerSummary& player)
{
    requireRange("deck size", std::ssize(player.balls), 0, MAX_MORU_TEMPLATE_NUM);
    for (const Ball& ball : player.balls) {
        requireType(ball.qxType);
        requireLevel(ball.lv);
    }
}

int saturatingAdd(int value, int delta)
{
    using Limits = std::numeric_limits<int>;
    // 0LL makes the sum 64 bits wide: 2147483647 + 1 is 2147483648 there, and the clamp brings it
    // back to 2147483647.
    return static_cast<int>(std::clamp<long long>(0LL + value + delta, Limits::min(), Limits::max()));
}

} // namespace moru::pto
