#include "battle_logic/battle_obj/shadow_cloned_obj.h"

#include "battle_logic/battle_obj/player_obj.h"
#include "battle_logic/battle_trig.h"

#include <cmath>
#include <numbers>

namespace moru {
namespace {

constexpr double PI = std::numbers::pi;
constexpr double RADIUS = 200;
constexpr double HIT_DISTANCE = 40;
constexpr int CHECK_INTERVAL = 3;

} // namespace

ShadowClonedObj::ShadowClonedObj(MoruObj& from, int index)
    : BattleObj(from.getContext()), _fromType(from.getType()), _centerPos(from.getPos()),
      _rad(static_cast<double>(index - 1) / from.getStar() * (2 * PI)), _radSpeed(-PI / 180)
{}

double ShadowClonedObj::getDegrees() const
{
    // At grade 10, which a deck that repeats the type can reach, a turn takes no time and the angle is lost for good.
    return std::isfinite(_rad) ? _rad * 180 / PI : 0;
}

void ShadowClonedObj::setRadSpeed(double frames)
{
    _radSpeed = -2 * PI / frames;
}

void ShadowClonedObj::setCenterPos(Point center)
{
    _centerPos = center;
    updateRenderNode(&ObjectView::setPosition, center);
}

void ShadowClonedObj::updatePerFrame()
{
    const double angle = _rad + _radSpeed;
    _rad = angle > 2 * PI + 1 ? angle - 2 * PI : angle;
    if (getNode())
        updateRenderNode(&ShadowClonedView::setRotation, getDegrees());

    // The picture goes by the angle, so only a check needs the position.
    if (getFrameCount() % CHECK_INTERVAL == 0) {
        const SinCos direction = sinCos(angle);
        placeAt({direction.sin * RADIUS + _centerPos.x, direction.cos * RADIUS + _centerPos.y});
        checkHits();
    }
}

void ShadowClonedObj::checkHits()
{
    if (getBattle().getMap().isInNoMonsterRect(getPos())) {
        _hitList.clear();
        return;
    }
    for (MonsterObj& monster : getContext().getMonsterList())
        if (gMT::pDistance2(getPos(), monster.getPos()) < HIT_DISTANCE * HIT_DISTANCE && _hitList.mark(monster) == 1)
            hit(monster);
}

void ShadowClonedObj::hit(MonsterObj& monster)
{
    HitInfo hit{.damage = _damageRate * monster.getMaxHp(), .fromType = _fromType};
    monster.onBeHit(hit);
}

} // namespace moru
