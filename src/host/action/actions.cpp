/*
 * Builds the actions that change a node over time or act on it once. The builders lead to over(),
 * which wraps a begin function in a Tween. At each start, begin reads what it needs from the node
 * and returns a function of the progress, which advance then calls frame by frame. Instant steps
 * take the same path with a time of zero. Since values are read at the start and not when the
 * action is built, a repeated action continues from wherever the node then is.
 */
#include "host/action/actions.h"

#include "host/action/elapsed.h"
#include "host/node/node.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace moru::host {
namespace {

/// Calls `begin(node)` at each start, and the function that this returns with the progress of each frame.
template <class Begin>
class Tween final : public Action::Behavior {
public:
    // A negative time counts as zero, so the action ends at once.
    Tween(double seconds, Easing easing, Begin begin)
        : _seconds(std::max(0.0, seconds)), _easing(easing), _begin(std::move(begin))
    {}

    void start(Node& node) override
    {
        // Resets everything a run changes, so the same object can run again. It must come before
        // advance, which dereferences _apply. The function is emplaced, not assigned, because
        // lambdas with captures have no assignment.
        _elapsed = 0;
        _apply.emplace(_begin(node));
    }

    Action::Leftover advance(const Action::Run& /*run*/, double dt) override
    {
        _elapsed += dt;
        if (!hasElapsed(_seconds, _elapsed)) {
            (*_apply)(_easing(_elapsed / _seconds));
            // No value means that the tween is still running; a number means that it has ended and
            // is the time left over.
            return std::nullopt;
        }
        (*_apply)(1.0);
        // A tween of 0.10 seconds with frames of 0.06 ends in the second frame at 0.12 and passes
        // on 0.02. The call before it bypasses the easing, so the last progress is exactly 1.
        return std::max(0.0, _elapsed - _seconds);
    }

private:
    double _seconds;
    double _elapsed = 0;
    Easing _easing;
    Begin _begin;
    // Empty until the first start, as the function can only be made from a node.
    std::optional<std::invoke_result_t<Begin&, Node&>> _apply;
};

template <class Begin>
Action over(double seconds, Easing easing, Begin begin)
{
    return Action(std::make_unique<Tween<Begin>>(seconds, easing, std::move(begin)));
}

template <class Effect>
Action instantly(Effect effect)
{
    // The effect ignores the progress, so it relies on a tween of no length making just its final
    // call.
    return over(0, ease::linear, [effect](Node& node) { return [&node, effect](double) { effect(node); }; });
}

Vec2 arc(double t, double height, int jumps)
{
    // The phase is the progress within the current arc, and the parabola peaks at height when it
    // is 0.5. With two jumps, t = 0.25 is the top of the first arc, and t = 1 gives phase 0, back
    // on the ground. Zero jumps keep the phase at 0.
    const double phase = std::fmod(t * jumps, 1.0);
    return {0, 4 * height * phase * (1 - phase)};
}

/// Moves the node by `path(t)`, in increments, so that other movements are not overwritten.
template <class Path>
Action displace(double seconds, Easing easing, Path path)
{
    return over(seconds, easing, [path](Node& node) {
        return [&node, path, start = node.getPosition(), last = node.getPosition()](double t) mutable {
            // Whatever moved the node since the last frame shifts the start of the path. If this
            // path put x at 10 and another action made it 13, the start moves by 3, and a path
            // value of 20 then gives 23.
            start += node.getPosition() - last;
            last = start + path(t);
            node.setPosition(last);
        };
    });
}

auto scaler(Node& node, Vec2 target)
{
    return [&node, from = Vec2(node.getScaleX(), node.getScaleY()), target](double t) {
        const Vec2 scale = mix(from, target, t);
        node.setScale(scale.x, scale.y);
    };
}

auto rotator(Node& node, double degrees)
{
    return [&node, from = node.getRotation(), degrees](double t) { node.setRotation(from + degrees * t); };
}

} // namespace

Action moveTo(double seconds, Vec2 position, Easing easing)
{
    return over(seconds, easing, [=](Node& node) {
        // Sets the position outright, so unlike moveBy it overwrites what other movements did in
        // between.
        return [&node, from = node.getPosition(), position](double t) { node.setPosition(mix(from, position, t)); };
    });
}

Action moveBy(double seconds, Vec2 offset, Easing easing)
{
    return displace(seconds, easing, [=](double t) { return offset * t; });
}

Action jumpTo(double seconds, Vec2 position, double height, int jumps)
{
    return over(seconds, ease::linear, [=](Node& node) {
        return [=, &node, from = node.getPosition()](double t) {
            node.setPosition(mix(from, position, t) + arc(t, height, jumps));
        };
    });
}

Action jumpBy(double seconds, Vec2 offset, double height, int jumps)
{
    return displace(seconds, ease::linear, [=](double t) { return offset * t + arc(t, height, jumps); });
}

Action scaleTo(double seconds, double scale, Easing easing)
{
    // The braces make a Vec2 and so select the other overload.
    return scaleTo(seconds, {scale, scale}, easing);
}

Action scaleTo(double seconds, Vec2 scale, Easing easing)
{
    return over(seconds, easing, [=](Node& node) { return scaler(node, scale); });
}

Action scaleBy(double seconds, double factor, Easing easing)
{
    // The factor applies to the scale at the start: from 2, a factor of 1.5 ends at 3, and a
    // second run ends at 4.5.
    return over(seconds, easing,
                [=](Node& node) { return scaler(node, Vec2(node.getScaleX(), node.getScaleY()) * factor); });
}

Action rotateTo(double seconds, double degrees, Easing easing)
{
    return over(seconds, easing, [=](Node& node) {
        // The remainder lies between -180 and 180, so the turn is at most half a circle. From 350
        // to 10 the difference of -340 becomes 20, and the node turns from -10, the same angle as
        // 350, to exactly 10.
        const double from = degrees - std::remainder(degrees - node.getRotation(), 360);
        return [&node, from, degrees](double t) { node.setRotation(mix(from, degrees, t)); };
    });
}

Action rotateBy(double seconds, double degrees, Easing easing)
{
    // The angle is not reduced, so 720 makes two full turns.
    return over(seconds, easing, [=](Node& node) { return rotator(node, degrees); });
}

Action fadeTo(double seconds, double opacity, Easing easing)
{
    return over(seconds, easing, [=](Node& node) {
        return [&node, from = node.getOpacity(), opacity](double t) { node.setOpacity(mix<double>(from, opacity, t)); };
    });
}

Action fadeIn(double seconds)
{
    return fadeTo(seconds, 255);
}

Action fadeOut(double seconds)
{
    return fadeTo(seconds, 0);
}

Action tintTo(double seconds, Color color, Easing easing)
{
    return over(seconds, easing, [=](Node& node) {
        return [&node, from = node.getColor(), color](double t) { node.setColor(mix(from, color, t)); };
    });
}

Action tween(double seconds, std::function<void(double)> apply, Easing easing)
{
    // The begin function owns apply and hands out a reference, so restarts don't copy it and its
    // state carries over. The reference stays valid because the Tween keeps the begin function as
    // long as the result.
    return over(seconds, easing, [apply = std::move(apply)](Node&) { return std::cref(apply); });
}

Action delay(double seconds)
{
    // Changes nothing; it only uses up its time and passes the rest on.
    return tween(seconds, [](double) {});
}

Action call(std::function<void()> function)
{
    // An empty std::function would throw when called, so it becomes a default Action instead.
    return function ? tween(0, [function = std::move(function)](double) { function(); }) : Action();
}

Action show()
{
    return instantly([](Node& node) { node.setVisible(true); });
}

Action hide()
{
    return instantly([](Node& node) { node.setVisible(false); });
}

Action removeSelf()
{
    return instantly([](Node& node) { node.removeFromParent(); });
}

} // namespace moru::host
