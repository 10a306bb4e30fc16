/*
 * Collects hits and bursts as they happen and shows a limited choice of them at each tick of a
 * timer. Records wait in `_pending` by frame and monster until `flush` takes them out, cuts each
 * monster's group to size and passes the rest to `show`. Numbers come from the pool and go through
 * the monster's node; bursts go straight to the arena named in their record.
 */
#include "battle_node/display_queues.h"

#include "battle_logic/battle_obj/battle_context.h"
#include "battle_node/arena.h"
#include "battle_node/battle_node_pool.h"
#include "battle_node/damage_fly_num.h"
#include "battle_node/monster.h"
#include "host/director/director.h"
#include "module/moru/moru_const.h"

namespace moru {

void DisplayQueue::startFlushing()
{
    if (!_timer.isActive())
        _timer = host::director().scheduler().every(kSecond, [this] { flush(); });
}

void DamageFlyNumManager::addDamage(const DamageFlyNumRecord& record)
{
    _pending.add(_battle.getFrameCount(), record.monsterId, record);
    startFlushing();
}

void DamageFlyNumManager::flush()
{
    auto choice = _pending.flush(kMaxFrame + 1);
    for (auto& [monsterId, group] : choice.groups) {
        // The back of an oversized group survives: with a limit of 2, records 1, 2, 3 become 3, 2.
        if (group.size() > decltype(_pending)::kMaxFrameShow) {
            std::ranges::reverse(group);
            group.resize(decltype(_pending)::kMaxFrameShow);
        }
        for (const DamageFlyNumRecord& record : group)
            show(record);
    }
}

void DamageFlyNumManager::show(const DamageFlyNumRecord& record)
{
    // The monster may be gone by now. This is checked before a number is borrowed, because a
    // number returns to the pool only by retiring after its flight.
    const MonsterObj* monster = _battle.getMonster(record.monsterId);
    Monster* monsterNode = monster ? Monster::of(*monster) : nullptr;
    if (!monsterNode)
        return;
    const auto number = _pool.get<DamageFlyNum>();
    number->setObj(record.hitInfo);
    // `draw` gives 1 to 50 and `Monster::subHp` has taken off 25, so a hit at x 100 starts between
    // 76 and 125.
    monsterNode->addDamageFlyNum(number, {record.offsetX + draw(kRandomValue), record.offsetY + draw(kRandomValue)});
}

void EffectQueueManager::addEffect(const EffectQueueRecord& record)
{
    if (record.noTarget)
        _untargeted[_battle.getFrameCount()].push_back(record);
    else if (record.monsterId)
        _pending.add(_battle.getFrameCount(), *record.monsterId, record);
    startFlushing();
}

void EffectQueueManager::flush()
{
    auto choice = _pending.flush(kMaxFrame);
    for (auto& [monsterId, group] : choice.groups) {
        group.resize(std::min(group.size(), decltype(_pending)::kMaxFrameShow));
        for (const EffectQueueRecord& record : group)
            show(record);
    }
    for (const int frame : choice.frames)
        for (const EffectQueueRecord& record : _untargeted[frame])
            show(record);
    // Bursts of frames that were not chosen are dropped here too.
    _untargeted.clear();
}

void EffectQueueManager::show(const EffectQueueRecord& record)
{
    if (auto* arena = dynamic_cast<Arena*>(record.context)) {
        arena->addSpriteFrame(record.effectType, {record.x, record.y}, moru_const::COLOR_GROUP(record.colorKey))
            .setRotation(draw(kRotation));
    }
}

} // namespace moru
