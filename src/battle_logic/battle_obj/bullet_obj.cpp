/*
 * Moves bullets in straight steps until they arrive, then lets the moru that fired them act.
 * updateData arms a homing bullet with shared pointers, which keep moru and target alive until
 * destroy drops them. Arrival at a target runs hit, boom and destroy in that order; a lost target
 * skips the hit.
 */
#include "battle_logic/battle_obj/bullet_obj.h"

#include "battle_logic/battle_obj/monster_obj.h"
#include "battle_logic/battle_obj/moru_obj.h"

#include <cmath>

namespace moru {
namespace {

// Map units per logic frame.
constexpr double BULLET_SPEED = 35;
constexpr double SHELL_SPEED = 20;

} // namespace

BulletObj::BulletObj(MoruObj& from, int id) : BattleObj(from.getContext()), _id(id) {}

void BulletObj::updateData(MoruObj& from, MonsterObj& target)
{
    setContext(from.getContext());
    _bType = from.getBulletType();
    _from = from.shared_from_this();
    _target = target.shared_from_this();
}

bool BulletObj::checkNoTarget() const
{
    return !_target || _target->isDie();
}

void BulletObj::addNode(ArenaView& arena)
{
    setNode(arena.addBullet(*this));
}

void BulletObj::updatePerFrame()
{
    if (checkNoTarget())
        boom();
    else if (flyTowards(_target->getPos(), BULLET_SPEED))
        hit();
}

bool BulletObj::flyTowards(const Point& point, double speed)
{
    const Point pos = getPos();
    const double dx = point.x - pos.x;
    const double dy = point.y - pos.y;
    const double distance = std::sqrt(dx * dx + dy * dy);
    // At speed 35, a still target 100 away is 65 away after one frame, 30 after two, and reached
    // in the third. Returning here also keeps a distance of 0 out of the division below.
    if (distance < speed)
        return true;
    const double share = speed / distance;
    setPos({pos.x + dx * share, pos.y + dy * share});
    return false;
}

void BulletObj::hit()
{
    // The moru must act first: boom ends in destroy, which clears both pointers used here.
    _from->onHit(*_target);
    updateRenderNode(&BulletView::onHit, *_target);
    boom();
}

void BulletObj::boom()
{
    updateRenderNode(&BulletView::boom);
    destroy();
}

void BulletObj::destroy()
{
    _target.reset();
    _from.reset();
    releaseNode();
}

SpecialBulletObj::SpecialBulletObj(MoruObj& from, Point targetPos) : BulletObj(from, 0), _targetPos(targetPos)
{
    _from = from.shared_from_this();
    placeAt(from.getPos());
}

void SpecialBulletObj::addNode(ArenaView& arena)
{
    setNode(arena.addSpecialBullet(*this));
}

// Replaces the base step, which would burst a shell at once because it has no target.
void SpecialBulletObj::updatePerFrame()
{
    if (!flyTowards(_targetPos, SHELL_SPEED))
        return;
    _from->onSpecialHit(_targetPos);
    boom();
}

} // namespace moru
