#include "battle_node/damage_fly_num.h"

#include "battle_node/number_label.h"
#include "ui/tool/color_tool.h"

#include <algorithm>

namespace moru {
namespace {

constexpr double RISE_SECONDS = 0.8;
constexpr double FADE_SECONDS = 0.2;

struct Look {
    host::Color color;
    double scale;
};

Look lookOf(const HitInfo& hit)
{
    if (hit.isFatal)
        return {gColor::DAMAGE_RED, 1.2};
    if (hit.isCrit)
        return {gColor::DAMAGE_YELLOW, 1.1};
    return {gColor::DAMAGE_WHITE, 1};
}

} // namespace

DamageFlyNum::DamageFlyNum() : _label(addChild(createNumberLabel(FLYING_FONT_SIZE)))
{
    setUpdating(true);
}

void DamageFlyNum::setObj(const HitInfo& hit)
{
    const Look look = lookOf(hit);
    setScale(look.scale);
    _label.setTextColor(look.color);
    _label.setOpacity(255);
    showNumber(_label, hit.damage);
    _age = 0;
}

void DamageFlyNum::setPath(host::Vec2 start, double rise)
{
    _startHeight = start.y;
    _rise = rise;
    _label.setPosition(start);
}

void DamageFlyNum::onUpdate(double dt)
{
    _age += dt;
    _label.setPositionY(_startHeight + _rise * std::min(_age / RISE_SECONDS, 1.0));
    const double faded = std::max(_age - RISE_SECONDS, 0.0) / FADE_SECONDS;
    if (faded < 1)
        _label.setOpacity(255 * (1 - faded));
    else
        retire();
}

} // namespace moru
