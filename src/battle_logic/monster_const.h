/// The kinds of monster, and the kinds of status that a monster can carry.
#pragma once

#include <cstddef>

namespace moru {

/// The numbers are the keys of cfg_monster.
enum class MONSTER_TYPE {
    NORMAL = 1,
    NINJA = 2,
    ELITE = 3,
    QX_SUMMON = 4,
    SP_MONSTER = 5,
    BOSS_SUMMON = 6,
    BOSS_1 = 101,
    BOSS_2 = 102,
    BOSS_3 = 103,
    BOSS_4 = 104,
};

inline constexpr int BOSS_BEGIN_INDEX = 100;
inline constexpr int BOSS_MAX_TYPE = 4;

constexpr bool isBossType(MONSTER_TYPE type)
{
    return static_cast<int>(type) > BOSS_BEGIN_INDEX;
}

/// A strong monster takes the ordinary damage of a fatal hit.
constexpr bool isStrongType(MONSTER_TYPE type)
{
    return type == MONSTER_TYPE::ELITE || isBossType(type);
}

enum class StatusKind { Frozen, Imprison, Poison, BreakUp, Radiative, Absorb, SnowStorm };

inline constexpr std::size_t STATUS_KIND_COUNT = 7;

} // namespace moru
