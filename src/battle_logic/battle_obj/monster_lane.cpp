#include "battle_logic/battle_obj/monster_lane.h"

namespace moru {

MonsterLane::MonsterLane()
{
    _monsterList.reserve(RESERVED);
    _nextFrameMonsterList.reserve(RESERVED);
}

void MonsterLane::clear()
{
    _monsterList.clear();
    _maxHpMonster.reset();
}

void MonsterLane::update()
{
    _maxHpMonster.reset();
    const std::size_t count = _monsterList.size();
    // By index: a boss's summon grows the list under the loop.
    for (std::size_t i = 0; i < count; ++i)
        if (walk(*_monsterList[i]))
            insertNextFrameMonsterList(_monsterList[i]);
    for (std::size_t i = count; i < _monsterList.size(); ++i)
        _nextFrameMonsterList.push_back(_monsterList[i]);
    finishPass();
}

void MonsterLane::updateAndHandOver(MonsterLane& commonLane)
{
    _maxHpMonster.reset();
    for (std::size_t i = 0; i < _monsterList.size(); ++i) {
        if (!walk(*_monsterList[i]))
            continue;
        if (_monsterList[i]->getDistance() > CO_ROAD_PERSONAL_LENGTH)
            commonLane.add(_monsterList[i]);
        else
            insertNextFrameMonsterList(_monsterList[i]);
    }
    finishPass();
}

/// Returns whether the monster keeps an entry; one that ends in this very step does.
bool MonsterLane::walk(MonsterObj& monster)
{
    if (monster.hasEnded() || monster.getWillBeCleaned())
        return false;
    if (monster.isDie())
        monster.setWillBeCleaned();
    else
        monster.update();
    return true;
}

void MonsterLane::insertNextFrameMonsterList(const MonsterPtr& monster)
{
    // It passes its equals, so two monsters side by side take turns at being the first target.
    const auto ahead =
        std::find_if(_nextFrameMonsterList.rbegin(), _nextFrameMonsterList.rend(), [&](const auto& other) {
            return !other->hasEnded() && other->getDistance() > monster->getDistance();
        });
    _nextFrameMonsterList.insert(ahead.base(), monster);

    if (!_maxHpMonster || monster->getHp() > _maxHpMonster->getHp())
        _maxHpMonster = monster;
}

void MonsterLane::finishPass()
{
    _monsterList.swap(_nextFrameMonsterList);
    _nextFrameMonsterList.clear();
}

int MonsterMarks::mark(MonsterObj& monster)
{
    for (Mark& mark : _marks)
        if (mark.monster.get() == &monster)
            return ++mark.count;
    // A monster that has ended never comes by again; without this an afterimage's list would grow all match.
    releaseIf([](const MonsterObj& marked) { return marked.hasEnded(); });
    _marks.push_back({monster.shared_from_this(), 1});
    return 1;
}

} // namespace moru
