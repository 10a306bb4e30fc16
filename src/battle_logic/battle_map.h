/// The geometry of the battlefield: the road and the cells. Both sides use the same coordinates; the screen turns or
/// mirrors the far one.
#pragma once

#include "battle_logic/battle_const.h"
#include "battle_logic/battle_info.h"
#include "tool/math_tool.h"

#include <optional>

namespace moru {

enum class MAP_MODE { NORMAL = 1, COOPERATION = 2 };

constexpr MAP_MODE getMapMode(BATTLE_TYPE type)
{
    return type == BATTLE_TYPE::COOPERATION ? MAP_MODE::COOPERATION : MAP_MODE::NORMAL;
}

/// The duel road runs up the left edge, along the top and down the right edge.
inline constexpr Rectangle NORMAL_ROAD{.minX = -468, .maxX = 468, .minY = -760, .maxY = -145};
/// The co-operative road runs up the left edge and then along the top, where both sides share it.
inline constexpr Rectangle CO_ROAD{.minX = -450, .maxX = 520, .minY = -750, .maxY = 0};

inline constexpr Point NORMAL_BORN_POS{NORMAL_ROAD.minX, NORMAL_ROAD.minY};
inline constexpr Point CO_BORN_POS{CO_ROAD.minX, CO_ROAD.minY};

inline constexpr double NORMAL_ROAD_LENGTH = 2166;
inline constexpr double CO_ROAD_LENGTH = 1720;
inline constexpr double CO_ROAD_PERSONAL_LENGTH = 750;

inline constexpr Range NORMAL_CREATURE_RANGE{200, NORMAL_ROAD_LENGTH - 200};
inline constexpr Range CO_CREATURE_RANGE{200, CO_ROAD_LENGTH - 200};

/// minY lies above maxY, so no point is inside. Peers depend on that: it makes an afterimage hit a monster only once.
inline constexpr Rectangle NORMAL_NO_MONSTER_RECT{.minX = -368, .maxX = 368, .minY = 0, .maxY = -245};
inline constexpr Rectangle CO_NO_MONSTER_RECT{.minX = -350, .maxX = 540, .minY = 0, .maxY = -100};

/// Cell centres. Cells are numbered 1 to 15 row by row, from the bottom left.
struct CellGrid {
    std::array<double, ARENA_WIDTH> columnX;
    std::array<double, ARENA_HEIGHT> rowY;
};
inline constexpr CellGrid NORAML_QX_POS_MAP{{-292, -146, 0, 146, 292}, {-598, -452, -306}};
inline constexpr CellGrid CO_QX_POS_MAP{{-272, -124, 20, 164, 312}, {-496, -350, -204}};

constexpr bool isPosIndex(int posIndex)
{
    return posIndex >= 1 && posIndex <= MAX_MORU_NUM;
}

/// One of the two maps. Each match has its own; `BattleMap(mode)` answers for any mode outside a match.
class BattleMap {
public:
    constexpr explicit BattleMap(MAP_MODE mode = MAP_MODE::NORMAL) : _mode(mode) {}

    constexpr void setMode(MAP_MODE mode) { _mode = mode; }
    constexpr bool isCoMap() const { return _mode == MAP_MODE::COOPERATION; }

    constexpr double getMaxDistance() const { return isCoMap() ? CO_ROAD_LENGTH : NORMAL_ROAD_LENGTH; }
    constexpr Range getCreatureRange() const { return isCoMap() ? CO_CREATURE_RANGE : NORMAL_CREATURE_RANGE; }
    constexpr Point getBornPos() const { return isCoMap() ? CO_BORN_POS : NORMAL_BORN_POS; }

    /// Nothing at or beyond the road's end.
    constexpr std::optional<Point> getPosByDistance(double distance) const
    {
        if (distance >= getMaxDistance())
            return std::nullopt;
        const Rectangle& road = getRoad();
        const double firstCorner = road.maxY - road.minY;
        const double secondCorner = firstCorner + (road.maxX - road.minX);
        if (distance < firstCorner)
            return Point{road.minX, road.minY + distance};
        if (distance < secondCorner)
            return Point{road.minX + (distance - firstCorner), road.maxY};
        return Point{road.maxX, road.maxY - (distance - secondCorner)};
    }

    /// 0 for a point off the road.
    double getDistanceByPos(Point pos) const;
    /// The angle of a creature lying on the road there: 90 on a vertical leg, else 0.
    double getCreatureRotatiton(double distance) const;
    bool isInNoMonsterRect(Point pos) const;
    /// Nothing for a number that is no cell.
    std::optional<Point> getPosByPosIndex(int posIndex) const;

private:
    constexpr const Rectangle& getRoad() const { return isCoMap() ? CO_ROAD : NORMAL_ROAD; }

    MAP_MODE _mode;
};

} // namespace moru
