/*
 * Lets a board's moru aim at two lanes, its own and the shared one. Each monster pass rebuilds the
 * joint target list, shared lane first, while the two pickers read the lanes directly and do not
 * depend on that list.
 */
#include "battle_logic/battle_obj/co_player_obj.h"

namespace moru {

CoPlayerObj::CoPlayerObj(BattleContext& battle, int side, MonsterLane& commonLane)
    : PlayerObj(battle, side), _commonLane(commonLane)
{
    _allMonsterList.reserve(2 * MonsterLane::RESERVED);
}

void CoPlayerObj::updateMonster()
{
    _lane.updateAndHandOver(_commonLane);
    const auto common = _commonLane.getEntries();
    const auto own = _lane.getEntries();
    // Assigned over the old entries, which mostly are the same and then cost nothing.
    _allMonsterList.resize(common.size() + own.size());
    std::ranges::copy(own, std::ranges::copy(common, _allMonsterList.begin()).out);
}

MonsterObj* CoPlayerObj::getMaxHpMonster()
{
    MonsterObj* common = _commonLane.getMaxHpMonster();
    MonsterObj* own = _lane.getMaxHpMonster();
    return !common || (own && common->getHp() < own->getHp()) ? own : common;
}

MonsterObj* CoPlayerObj::getRandomMonster()
{
    const auto common = _commonLane.getEntries();
    const auto own = _lane.getEntries();
    // One draw covers both lanes: with 2 shared and 3 own entries, a pick of 3 means own[1].
    const auto picked = getBattle().getRandom().pick(common.size() + own.size());
    if (!picked)
        return nullptr;
    return ifExisting(*picked < common.size() ? common[*picked] : own[*picked - common.size()]);
}

} // namespace moru
