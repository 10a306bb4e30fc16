/*
 * Lays traps on a board's road and applies them to monsters that touch them. A trap fixes its
 * range when built; load counts that range in the board's RoadStatus and destroy takes the same
 * range out again, so load has to come first. In between, check calls affect for a monster in
 * range, and some traps keep marks to tell a first touch from later ones.
 */
#include "battle_logic/battle_obj/creature_obj.h"

#include "battle_logic/battle_obj/player_obj.h"

#include <cmath>

namespace moru {
namespace {

double drawDistance(BattleContext& battle)
{
    const Range range = battle.getMap().getCreatureRange();
    return battle.getRandom().random(static_cast<int>(range.min), static_cast<int>(range.max));
}

} // namespace

// Covers the whole distances inside the range: 99.5 to 102.2 counts 100, 101 and 102. The table
// has no room beyond the road, so the constructor clamps each range to it.
void RoadStatus::count(Range range, int change)
{
    for (auto distance = static_cast<std::size_t>(std::ceil(range.min)); static_cast<double>(distance) <= range.max;
         ++distance)
        _counts[distance] += change;
}

BaseCreatureObj::BaseCreatureObj(CreatureType type, MoruObj& from, const CreatureParams& params, bool actsEachFrame)
    : BattleObj(from.getContext()), _actsEachFrame(actsEachFrame), _duration(params.duration),
      _interval(params.interval), _damage(params.damage),
      _targetDistance(params.targetDistance ? *params.targetDistance : drawDistance(getBattle())), _creatureType(type),
      _fromType(from.getType())
{
    const BattleMap& map = getBattle().getMap();
    const double min = _targetDistance - params.triggerRadius;
    // A trap at 30 with a radius of 50 covers 1 to 80.
    _range = {min > 0 ? min : 1, std::min(_targetDistance + params.triggerRadius, map.getMaxDistance())};
    placeAt(params.fromPos.value_or(map.getPosByDistance(_targetDistance).value_or(Point{})));
}

std::string_view BaseCreatureObj::getResName() const
{
    constexpr std::array<std::string_view, 5> NAMES{"eddy", "bomb", "thorns", "ice_wall", "radiation"};
    return NAMES[static_cast<std::size_t>(_creatureType)];
}

void BaseCreatureObj::load(RoadStatus& roadStatus, ArenaView& arena)
{
    _roadStatus = &roadStatus;
    _roadStatus->add(_range);
    setNode(arena.addCreature(*this));
    // The constructor placed the trap without a message, so its position is sent now that it can
    // have a view.
    setPos(getPos());
}

void BaseCreatureObj::destroy()
{
    // A second call must not lower the counts again.
    if (_invaild)
        return;
    _roadStatus->remove(_range);
    deathCall();
    _invaild = true;
    releaseNode();
}

void ThornsObj::affect(MonsterObj& monster)
{
    if (_hurt.mark(monster) > 1)
        return;
    HitInfo hit = makeHit();
    monster.onBeHit(hit);
}

void BombObj::affect(MonsterObj& /*monster*/)
{
    updateRenderNode(&CreatureView::boom, _isSpecial);
    // One record for all: each monster is offered what the one before it lost.
    HitInfo hit = makeHit();
    getContext().forEachMonsterInRange({getDistance() - _damageRange, getDistance() + _damageRange},
                                       [&](MonsterObj& victim) { victim.onBeHit(hit); });
    destroy();
}

void EddyObj::affect(MonsterObj& monster)
{
    // The pace test comes first, so a monster that is already too slow is not marked, and no drag
    // is later taken off that was never added.
    if (monster.getMoveCost() < RATE_VALUE - _minRate && _dragged.mark(monster) == 1)
        monster.changeMoveCost(_moveCostRate);
}

void EddyObj::updatePerFrame()
{
    _dragged.releaseIf([this](MonsterObj& monster) {
        if (gMT::isInRange(monster.getDistance(), getRange()))
            return false;
        monster.changeMoveCost(-_moveCostRate);
        return true;
    });
}

void EddyObj::deathCall()
{
    // Without this, living monsters would keep the drag after the eddy is gone.
    _dragged.releaseIf([this](MonsterObj& monster) {
        if (!monster.isDie())
            monster.changeMoveCost(-_moveCostRate);
        return true;
    });
}

void RadiationObj::affect(MonsterObj& monster)
{
    const int touches = _touches.mark(monster);
    // The first touch never hurts, even at an interval of 1; at 10, touches 10, 20 and 30 do.
    if (touches == 1 || !gMT::canBeDivided(touches, getInterval()))
        return;
    HitInfo hit = makeHit();
    monster.onBeHit(hit);
}

} // namespace moru
