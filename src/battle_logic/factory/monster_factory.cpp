/*
 * Creates the object for a monster type, gives it its side's next id and files it in that side's
 * list. Ids only grow and new monsters go to the end, so each list stays sorted, and both lookup
 * and removal rely on that for their binary search.
 */
#include "battle_logic/factory/monster_factory.h"

#include "battle_logic/battle_obj/boss_obj.h"
#include "battle_logic/battle_obj/player_obj.h"

#include <algorithm>

namespace moru {
namespace {

MonsterPtr build(PlayerObj& board, MONSTER_TYPE type, int id)
{
    switch (type) {
    case MONSTER_TYPE::BOSS_1:
        return std::make_shared<BossObj1>(board, type, id);
    case MONSTER_TYPE::BOSS_2:
        return std::make_shared<BossObj2>(board, type, id);
    case MONSTER_TYPE::BOSS_3:
        return std::make_shared<BossObj3>(board, type, id);
    case MONSTER_TYPE::BOSS_4:
        return std::make_shared<BossObj4>(board, type, id);
    default:
        return std::make_shared<MonsterObj>(board, type, id);
    }
}

auto findById(const std::vector<MonsterPtr>& monsters, int id)
{
    // Finds the first id that is not below the wanted one, which may belong to another monster:
    // with 10001 and 10003 left, a search for 10002 stops at 10003. Hence the second comparison.
    const auto found = std::ranges::lower_bound(monsters, id, {}, &MonsterObj::getId);
    return found != monsters.end() && (*found)->getId() == id ? found : monsters.end();
}

} // namespace

MonsterPtr MonsterFactory::createObj(PlayerObj& board, MONSTER_TYPE type)
{
    SideRegistry& side = _sides[toIndex(board.getSideIndex())];
    return side.monsters.emplace_back(build(board, type, ++side.lastId));
}

const MonsterObj* MonsterFactory::getMonster(int id) const
{
    // The id alone does not tell this method the side, so both lists are searched.
    for (const SideRegistry& side : _sides)
        if (const auto found = findById(side.monsters, id); found != side.monsters.end())
            return found->get();
    return nullptr;
}

MonsterRange<const MonsterObj> MonsterFactory::getMonsters(int side) const
{
    return MonsterRange<const MonsterObj>(_sides[toIndex(side)].monsters);
}

void MonsterFactory::removeMonster(const MonsterObj& monster)
{
    auto& monsters = _sides[toIndex(monster.getSideIndex())].monsters;
    // A monster that is no longer listed is ignored, so a second removal does no harm.
    if (const auto found = findById(monsters, monster.getId()); found != monsters.end())
        monsters.erase(found);
}

void MonsterFactory::clearMonsters()
{
    // Each monster takes itself off the list.
    for (SideRegistry& side : _sides)
        while (!side.monsters.empty())
            side.monsters.back()->destroy();
}

} // namespace moru
