// A board's logic frame, and what moves or lies on its road. The cells are in player_obj.cpp.

#include "battle_logic/battle_obj/player_obj.h"

#include <algorithm>

namespace moru {

// Monsters move before the moru act, so targets are chosen from this frame's positions. Bullets
// have already been updated by then, so one fired in the moru step first moves in the next frame.
void PlayerObj::updatePerFrame()
{
    updateStatus();
    updateBullet();
    updateMonster();
    const auto targets = getTargetList();
    if (targets.empty())
        _firstMonster.reset();
    else
        _firstMonster = targets.front();
    updateMoru();
    updateCreature();
    // _firstMonster still holds a leader that the moru step killed, so the road counts as empty
    // from the next monster pass at the earliest.
    if (!_firstMonster && isWaitingForClean())
        _battle.onMonsterClean(_sideIndex);
}

void PlayerObj::updateStatus()
{
    // A status that becomes invalid during its update stays listed until the next frame, but is
    // not updated again.
    std::erase_if(_statusList, [](const auto& status) { return status->isInvaild(); });
    for (const auto& status : _statusList)
        status->update();
}

void PlayerObj::updateBullet()
{
    // Newest first: the order of the hits is the order of their draws.
    for (auto bullet = _bulletList.rbegin(); bullet != _bulletList.rend(); ++bullet)
        (*bullet)->update();
    // Spent bullets are dropped only after the loop, since erasing inside it would shift those
    // still to be visited.
    dropSpentBullets();
}

void PlayerObj::dropSpentBullets()
{
    for (auto& bullet : _bulletList)
        if (!bullet->isInFlight())
            _battle.recycleBullet(std::move(bullet));
    // Recycling leaves null pointers behind. Erasing them keeps the others in firing order, which
    // the newest-first loops depend on.
    std::erase(_bulletList, nullptr);
}

void PlayerObj::updateMoru()
{
    forEachMoru([](MoruObj& moru) { moru.update(); });
    // However many changes a frame brings, the groups are searched once, after all moru have
    // updated.
    if (_resonanceChanged)
        regroupResonance();
}

void PlayerObj::updateCreature()
{
    for (const LaidCreature& laid : _creatureList) {
        if (!laid.ages)
            continue;
        if (laid.creature->isOverTime())
            laid.creature->destroy();
        else if (!laid.creature->isDestroyed())
            laid.creature->tick();
    }
    // Destroyed creatures stay in the list until this sweep, so other readers must expect them, as
    // getCreatureCount does.
    if (_roadStatus.takeRemoved())
        std::erase_if(_creatureList, [](const LaidCreature& laid) { return laid.creature->isDestroyed(); });
}

void PlayerObj::addBullet(std::unique_ptr<BulletObj> bullet)
{
    bullet->addNode(*_arena);
    _bulletList.push_back(std::move(bullet));
}

void PlayerObj::addCreature(std::unique_ptr<BaseCreatureObj> creature)
{
    creature->load(_roadStatus, *_arena);
    // Range and ages are copied once, after load and before the pointer is moved away. A later
    // change inside the creature would not reach the list.
    const Range range = creature->getRange();
    const bool ages = creature->ages();
    _creatureList.push_back({range, ages, std::move(creature)});
}

void PlayerObj::addMonster(const MonsterPtr& monster)
{
    monster->enterRoad(*_arena);
    _lane.add(monster);
}

MonsterObj* PlayerObj::getRandomMonster()
{
    const auto entries = _lane.getEntries();
    const auto picked = _battle.getRandom().pick(entries.size());
    // The pick covers all entries of the lane, so a monster that has already ended can be drawn
    // and gives null even on an occupied road.
    return picked ? ifExisting(entries[*picked]) : nullptr;
}

double PlayerObj::getAllMonsterTotalHp() const
{
    double total = 0;
    for (const MonsterObj& monster : MonsterRange<const MonsterObj>(_lane.getEntries()))
        if (!monster.isDie())
            total += monster.getHp();
    return total;
}

int PlayerObj::getCreatureCount() const
{
    return static_cast<int>(
        std::ranges::count_if(_creatureList, [](const LaidCreature& laid) { return !laid.creature->isDestroyed(); }));
}

void PlayerObj::boomAllBulletAndCleanList()
{
    for (auto bullet = _bulletList.rbegin(); bullet != _bulletList.rend(); ++bullet)
        (*bullet)->boom();
    dropSpentBullets();
}

void PlayerObj::clearUpAllCreature()
{
    for (const auto& laid : _creatureList)
        laid.creature->destroy();
    _creatureList.clear();
}

void PlayerObj::onNewRound()
{
    cancelTouchAllMoru();
    boomAllBulletAndCleanList();
    forEachMoru([](MoruObj& moru) { moru.unlock(); });
}

void PlayerObj::onEnterBossStage()
{
    // This reference keeps the boss alive while the lane is cleared. It then returns through the
    // lane alone, not through addMonster, because it has already entered the road.
    MonsterPtr boss;
    for (MonsterObj& monster : getMonsterList()) {
        if (monster.isBoss())
            boss = monster.shared_from_this();
        else
            monster.die();
    }
    cancelTouchAllMoru();
    boomAllBulletAndCleanList();
    _lane.clear();
    if (boss)
        _lane.add(std::move(boss));
}

void PlayerObj::cleanUp()
{
    _lane.clear();
    for (const auto& bullet : _bulletList)
        bullet->destroy();
    _bulletList.clear();
    clearUpAllCreature();
    // The moru are destroyed without goodbyes, as the whole board goes at once.
    forEachMoru([](MoruObj& moru) { moru.destroy(); });
    _moruList = {};
    _globalStatusMoruList.clear();
    // The board falls back on its own view before the arena cleans up, so _arena never points to
    // the abandoned one.
    std::exchange(_arena, &_noArena)->cleanUp();
}

} // namespace moru
