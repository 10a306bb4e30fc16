#include "battle_node/damage_fly_num.h"

#include "battle_node/number_label.h"
#include "ui/tool/color_tool.h"
#include "ui/tool/screen_tool.h"

#include <algorithm>
#include <array>

namespace moru {
namespace {

constexpr double RISE = 150;
constexpr double SHORTEST_RISE = 50;
constexpr double RISE_SECONDS = 0.8;
constexpr double FADE_SECONDS = 0.2;

/// Between a number and the body of its monster.
constexpr double CLEARANCE = 15;
/// Between a number at the top of its rise and the panel above it, so that the two never touch.
constexpr double CEILING_CLEARANCE = 1;
/// As many as the queue shows of one monster at a time.
constexpr std::array<host::Vec2, 4> LANES{{{-45, 0}, {45, 20}, {-45, 46}, {45, 66}}};
/// The width of a monster whose numbers fill the lanes as they are.
constexpr double LANES_WIDTH = 120;
constexpr double LANES_REACH = 45;
/// Half a number of several digits.
constexpr double SIDE_MARGIN = 60;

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

DamageRoom DamageRoom::below(double ceiling)
{
    const ScreenTool screen = gScreenTool();
    return {.left = screen.left, .right = screen.right, .ceiling = ceiling};
}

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

void DamageFlyNum::launch(host::Vec2 at, const host::Rect& body, std::size_t lane, const DamageRoom& room)
{
    // Dozens arrive each second. From the middle they would bury the face and the hit points, and from one spot
    // they would pile into a column: each takes the next of a few lanes side by side and a little apart in height,
    // spread over the width of a large monster.
    setPosition(at);
    const host::Vec2 offset = LANES.at(lane % LANES.size());
    const double spread = std::max(1.0, body.width / LANES_WIDTH);
    host::Vec2 start{offset.x * spread, body.top() + CLEARANCE + offset.y};

    // The number reads upright on either side, so its own axes are those of the screen, if scaled.
    const auto onScreen = [this](host::Vec2 local) { return convertToWorldSpace(local); };
    const double scale = onScreen({1, 0}).x - onScreen({0, 0}).x;
    if (scale <= 0)
        return setPath(start, RISE);
    // At a side of the screen all lanes move inwards together, so that they stay apart.
    const double x = onScreen({0, start.y}).x;
    const double reach = SIDE_MARGIN + LANES_REACH * spread * scale;
    start.x += (std::clamp(x, room.left + reach, std::max(room.left + reach, room.right - reach)) - x) / scale;

    // Near a panel the rise would run under it: it is cut short there, and a number that would begin above that line
    // comes from below the monster instead.
    const double aboveStart = _label.getContentSize().height * (1 - _label.getAnchorPoint().y);
    const auto riseTo = [&](host::Vec2 from) {
        return (room.ceiling - CEILING_CLEARANCE - onScreen(from).y) / scale - aboveStart;
    };
    const double rise = std::min(RISE, riseTo(start));
    if (rise >= SHORTEST_RISE)
        return setPath(start, rise);
    start.y = body.y - CLEARANCE - RISE / 2 + offset.y;
    // Right under a panel even that can be too high, with the offset that keeps numbers apart: it is lowered to fit.
    const double belowRise = riseTo(start);
    start.y += std::min(belowRise, 0.0);
    setPath(start, std::clamp(belowRise, 0.0, RISE / 2));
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
