/// Builds actions: `node.runAction(sequence(scaleTo(0.1, 1.2), call(done)))`. An action reads its starting value when
/// its turn comes, and passes the time it did not use on to the next, so a chain takes exactly the sum of its times.
#pragma once

#include "host/action/easing.h"
#include "host/node/action.h"
#include "host/render/color.h"
#include "host/render/geometry.h"

#include <concepts>
#include <functional>
#include <vector>

namespace moru::host {

Action moveTo(double seconds, Vec2 position, Easing easing = ease::linear);
/// Adds to whatever else moves the node meanwhile.
Action moveBy(double seconds, Vec2 offset, Easing easing = ease::linear);
/// Moves in `jumps` parabolic arcs of that height; with none, in a straight line.
Action jumpTo(double seconds, Vec2 position, double height, int jumps);
Action jumpBy(double seconds, Vec2 offset, double height, int jumps);
Action scaleTo(double seconds, double scale, Easing easing = ease::linear);
Action scaleTo(double seconds, Vec2 scale, Easing easing = ease::linear);
Action scaleBy(double seconds, double factor, Easing easing = ease::linear);
/// Takes the shorter way round.
Action rotateTo(double seconds, double degrees, Easing easing = ease::linear);
Action rotateBy(double seconds, double degrees, Easing easing = ease::linear);
Action fadeTo(double seconds, double opacity, Easing easing = ease::linear);
Action fadeIn(double seconds);
Action fadeOut(double seconds);
Action tintTo(double seconds, Color color, Easing easing = ease::linear);
/// Calls `apply` every frame with the eased progress, and last with exactly 1.
Action tween(double seconds, std::function<void(double)> apply, Easing easing = ease::linear);

Action delay(double seconds);
/// An empty function is skipped.
Action call(std::function<void()> function);
Action show();
Action hide();
/// The instant steps that follow it in a sequence still run.
Action removeSelf();

/// One after the other.
Action sequence(std::vector<Action> steps);
/// All at once, until the longest has ended.
Action spawn(std::vector<Action> strands);
Action repeat(Action body, int times);
/// A body that takes no time runs once a frame.
Action repeatForever(Action body);

template <std::same_as<Action>... Actions>
std::vector<Action> actionList(Actions... actions)
{
    std::vector<Action> list;
    list.reserve(sizeof...(actions));
    (list.push_back(std::move(actions)), ...);
    return list;
}

template <std::same_as<Action>... Actions>
Action sequence(Actions... steps)
{
    return sequence(actionList(std::move(steps)...));
}

template <std::same_as<Action>... Actions>
Action spawn(Actions... strands)
{
    return spawn(actionList(std::move(strands)...));
}

} // namespace moru::host
