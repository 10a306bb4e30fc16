/*
 * Moves a monster along its road, turns hits into lost HP and ends it. A kill and an arrival at
 * the road's end both go through die, which pays SP and then calls destroy; destroy alone pays
 * nothing. The step per frame and the damage factor are derived from speed and defense, and the
 * setters here refresh them.
 */
#include "battle_logic/battle_obj/monster_obj.h"

#include "battle_logic/battle_obj/player_obj.h"
#include "data/cfg_monster.h"

#include <cmath>

namespace moru {
namespace {

/// `value` less `rate` per mille of `max`, but no lower than `minRate` per mille of `max`.
double lowerByRate(double value, double max, double rate, double minRate)
{
    // With a maximum of 100, a rate of 300 and a minimum of 500, 100 drops to 70; the next call
    // would reach 40 and stops at 50.
    const double lowered = value - max * (rate / RATE_VALUE);
    return lowered / max * RATE_VALUE > minRate ? lowered : max * (minRate / RATE_VALUE);
}

} // namespace

MonsterObj::MonsterObj(PlayerObj& board, MONSTER_TYPE type, int id)
    : MonsterObj(board, type, id, loadCfg<cfg_monster>().at(static_cast<int>(type)))
{}

// HP starts at zero, which counts as dead, so setHp must come before the first lane pass.
MonsterObj::MonsterObj(PlayerObj& board, MONSTER_TYPE type, int id, const MonsterRow& row)
    : BattleObj(board), _mType(type), _id(id), _spValue(row.spValue), _damage(row.damage), _speed(row.speed),
      _maxSpeed(row.speed), _moveOffset(toStep(row.speed)), _defense(row.defense), _maxDefense(row.defense)
{
    placeAt(getBattle().getMap().getBornPos());
}

std::string MonsterObj::getBgImg() const
{
    return "monster/" + std::to_string(static_cast<int>(_mType)) + ".png";
}

void MonsterObj::enterRoad(ArenaView& arena)
{
    _hasEntered = true;
    setNode(arena.addMonster(*this));
}

void MonsterObj::move()
{
    // Worked out before traps touch the monster, so a speed change from one counts from the next
    // step.
    const double next = _distance + _moveOffset;
    const auto pos = getBattle().getMap().getPosByDistance(next);
    if (!pos) {
        hit();
        die();
        return;
    }
    checkRoadStatus();
    // Taken even if a trap has just killed it: its radiation zones land where this step ends.
    if (_canMove) {
        _distance = next;
        setPos(*pos);
    }
    // A hold lasts for one update. The flag starts false, so the first update covers no distance.
    _canMove = true;
}

void MonsterObj::checkRoadStatus()
{
    // A distance is never negative, so cutting the fraction off floors it.
    const auto distance = static_cast<int>(_distance);
    getContext().touchCreatureByDistance(*this, distance);
    if (_distance > CO_ROAD_PERSONAL_LENGTH && getBattle().getMap().isCoMap())
        getContext().checkCommonCreatureByDistance(*this, distance);
}

void MonsterObj::setSpeed(double speed)
{
    _speed = std::floor(speed);
    _moveOffset = toStep(_speed);
}

void MonsterObj::changeSpeed(double rate, double minRate)
{
    if (getSpeedDownRate() <= minRate)
        return;
    setSpeed(lowerByRate(_speed, _maxSpeed, rate, minRate));
    checkMoveOffset();
}

void MonsterObj::changeMoveCost(double change)
{
    _moveCost += change;
    _moveOffset = toStep(_speed) * (RATE_VALUE - _moveCost) / RATE_VALUE;
    checkMoveOffset();
}

void MonsterObj::checkMoveOffset()
{
    // Drag or slowing cannot push the step below half of full speed: with a maximum of 60, a speed
    // of 24 goes back to 30.
    if (_moveOffset >= toStep(_maxSpeed) / 2)
        return;
    _speed = _maxSpeed / 2;
    _moveOffset = toStep(_speed);
}

void MonsterObj::setDefense(double defense)
{
    _defense = std::floor(defense);
    // Full defense gives 1 and none gives 2; 150 of 200 gives 1.25, so a hit of 100 costs 125.
    _damageRate = 1 + (_maxDefense - _defense) / _maxDefense;
}

void MonsterObj::changeDefense(double rate, double minRate)
{
    if (getDefenseDownRate() > minRate)
        setDefense(lowerByRate(_defense, _maxDefense, rate, minRate));
}

void MonsterObj::addStatusCount(StatusKind kind)
{
    if (getSlot(kind).count++ == 0)
        updateRenderNode(&MonsterView::onStatusChange, kind, true);
}

void MonsterObj::subStatusCount(StatusKind kind)
{
    int& count = getSlot(kind).count;
    // The view hears only of the last status leaving; a surplus call at zero is ignored.
    if (count > 0 && --count == 0)
        updateRenderNode(&MonsterView::onStatusChange, kind, false);
}

void MonsterObj::unmarkStatus(StatusKind kind, const DisposableStatus& status)
{
    // A later status of the same kind may have taken over the mark, which must then stay.
    if (getSlot(kind).unique == &status)
        getSlot(kind).unique = nullptr;
}

void MonsterObj::onBeHit(HitInfo& hit)
{
    // Two traps on one spot must not kill it, and pay for it, twice.
    if (_hasEnded)
        return;
    updateRenderNode(&MonsterView::onBeHit, hit);
    subHp(hit);
}

void MonsterObj::subHp(HitInfo& hit)
{
    // A fatal hit takes all remaining HP regardless of defense, except from strong monsters.
    hit.damage = hit.isFatal && !isStrongMonster() ? _hp : std::floor(hit.damage * _damageRate);
    _hp -= hit.damage;
    updateRenderNode(&MonsterView::subHp, hit);
    if (isDie())
        beKilled();
}

void MonsterObj::hit()
{
    getContext().subHp(_damage);
}

void MonsterObj::beKilled()
{
    if (!isBoss()) {
        if (!_dieSilence)
            getBattle().getMonsterSource().onMonsterBeKilled(getSideIndex());
        _isBeKilled = true;
    }
    die();
}

void MonsterObj::die()
{
    if (_hasEnded)
        return;
    // Statuses on the monster recognise its death by this zero, even when no damage killed it.
    _hp = 0;
    getContext().addSp(_spValue);
    destroy();
}

void MonsterObj::destroy()
{
    // The registry may be the last owner.
    const MonsterPtr self = shared_from_this();
    _hasEnded = true;
    getBattle().getMonsterSource().removeMonster(*this);
    releaseNode();
}

} // namespace moru
