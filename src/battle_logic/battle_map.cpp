/*
 * Answers geometry questions for whichever map the mode selects: how far along the road a point
 * lies, how a creature is turned there, and where a cell's centre is.
 */
#include "battle_logic/battle_map.h"

namespace moru {

double BattleMap::getDistanceByPos(Point pos) const
{
    const Rectangle& road = getRoad();
    const double firstCorner = road.maxY - road.minY;
    const double secondCorner = firstCorner + (road.maxX - road.minX);
    // The exact comparisons suit points made by getPosByDistance, which copies the edge's own
    // coordinate. On the duel road (468, -245) gives 615 + 936 + 100 = 1651.
    if (pos.x == road.minX)
        return pos.y - road.minY;
    if (pos.x == road.maxX)
        return isCoMap() ? secondCorner : secondCorner + (road.maxY - pos.y);
    if (pos.y == road.maxY)
        return firstCorner + (pos.x - road.minX);
    return 0;
}

double BattleMap::getCreatureRotatiton(double distance) const
{
    if (isCoMap())
        return distance > CO_ROAD_PERSONAL_LENGTH ? 0 : 90;
    constexpr double LEG = NORMAL_ROAD.maxY - NORMAL_ROAD.minY;
    return distance < LEG || distance > NORMAL_ROAD_LENGTH - LEG ? 90 : 0;
}

bool BattleMap::isInNoMonsterRect(Point pos) const
{
    return gMT::isInRect(pos, isCoMap() ? CO_NO_MONSTER_RECT : NORMAL_NO_MONSTER_RECT);
}

std::optional<Point> BattleMap::getPosByPosIndex(int posIndex) const
{
    if (!isPosIndex(posIndex))
        return std::nullopt;
    const CellGrid& grid = isCoMap() ? CO_QX_POS_MAP : NORAML_QX_POS_MAP;
    return Point{grid.columnX[toIndex(posIndex) % ARENA_WIDTH], grid.rowY[toIndex(posIndex) / ARENA_WIDTH]};
}

} // namespace moru
