/*
 * Checks the numbers of a match description before they are used, and names the first one out of
 * range. One checker goes through the settings, the own side and both players, and its fault is
 * the result; an empty result means that each checked value is in range.
 */
#include "battle_logic/battle_info.h"

#include "data/cfg_moru.h"

#include <limits>

namespace moru {
namespace {

// Generous, but small enough for frame numbers to fit an int and for a round's monsters to be made at once.
constexpr int MAX_LOGIC_FPS = 1000;
// In seconds: at the highest rate a round has 1000 * 3600 = 3,600,000 frames.
constexpr int MAX_ROUND_TIME = 3600;
constexpr int MAX_KEY_FRAME_INTERVAL = 1000;
// Excludes no int, and makes the message say "or more" instead of naming a maximum.
constexpr int UNLIMITED = std::numeric_limits<int>::max();

/// Remembers the first value that is out of its range.
struct RangeChecker {
    std::optional<std::string> fault;

    void check(const std::string& field, int value, int min, int max = UNLIMITED)
    {
        // Once a fault is set, later checks change nothing. Both bounds are allowed values.
        if (fault || (value >= min && value <= max))
            return;
        // A logicFPS of 0 reads "settings.logicFPS is 0, expected 1 to 1000".
        fault = field + " is " + std::to_string(value) + ", expected " + std::to_string(min) +
                (max == UNLIMITED ? " or more" : " to " + std::to_string(max));
    }

    void check(const std::string& path, const PlayerBattleInfo& player)
    {
        check(path + ".cfg.sp", player.cfg.sp, 0);
        check(path + ".cfg.hp", player.cfg.hp, 1);
        check(path + ".cfg.cost", player.cfg.cost, 0);
        check(path + ".cfg.costDelta", player.cfg.costDelta, 0);
        check(path + ".cfg.critChance", player.cfg.critChance, 0);
        check(path + ".cfg.critDamage", player.cfg.critDamage, 0);
        for (std::size_t slot = 0; slot < player.balls.size(); ++slot) {
            // Slots are named from 0 here, as in the array.
            const std::string ball = path + ".balls[" + std::to_string(slot) + "]";
            check(ball + ".qxType", player.balls[slot].qxType, 1, MORU_TYPE_COUNT);
            check(ball + ".lv", player.balls[slot].lv, 1, CARD_LEVEL_COUNT);
        }
    }
};

} // namespace

std::optional<BATTLE_TYPE> toBattleType(std::int64_t number)
{
    // Compared at full width before the cast, so a huge number cannot be cut down to a valid type.
    if (number < static_cast<int>(BATTLE_TYPE::NORMAL) || number > static_cast<int>(BATTLE_TYPE::ARENA))
        return std::nullopt;
    return static_cast<BATTLE_TYPE>(number);
}

std::optional<std::string> findFault(const BattleInfo& info)
{
    // The order of these calls decides which of several faults is reported.
    RangeChecker checker;
    checker.check("settings.logicFPS", info.settings.logicFPS, 1, MAX_LOGIC_FPS);
    checker.check("settings.oneRoundTime", info.settings.oneRoundTime, 1, MAX_ROUND_TIME);
    checker.check("settings.keyFrameInterval", info.settings.keyFrameInterval, 1, MAX_KEY_FRAME_INTERVAL);
    checker.check("selfIndex", info.selfIndex, SIDE::FIRST, SIDE::SECOND);
    checker.check("players[0]", info.playerInfoList[0]);
    checker.check("players[1]", info.playerInfoList[1]);
    return checker.fault;
}

} // namespace moru
