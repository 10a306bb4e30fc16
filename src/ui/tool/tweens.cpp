/*
 * Builds the shared effects out of host actions and starts them on the node they are given. Most
 * go through runThen, which puts the callback at the end of the sequence, or through thenFadeOut,
 * which adds a fade and, if asked, the node's removal. The countdown is a repeating one-second
 * action on its label that holds its own remaining time.
 */
#include "ui/tool/tweens.h"

#include "host/action/actions.h"
#include "tool/time_tool.h"

namespace moru {
namespace {

constexpr double fadeSeconds = 0.2;

// The id is that of the whole sequence, so stopping it also drops the callback.
host::ActionId runThen(host::Node& node, host::Action action, Callback done)
{
    return node.runAction(host::sequence(std::move(action), host::call(std::move(done))));
}

// Without removal an empty action takes the last place, and the node stays in the tree, faded out.
host::Action thenFadeOut(host::Action action, bool removes)
{
    return host::sequence(std::move(action), host::fadeOut(fadeSeconds), removes ? host::removeSelf() : host::Action());
}

} // namespace

namespace gUITool {

void moveTo(host::Node& node, host::Vec2 position, double seconds, Callback done)
{
    runThen(node, host::moveTo(seconds, position), std::move(done));
}

void scaleTo(host::Node& node, double scale, double seconds, Callback done)
{
    runThen(node, host::scaleTo(seconds, scale), std::move(done));
}

void RotateBy(host::Node& node, double degrees, double seconds, Callback done)
{
    runThen(node, host::rotateBy(seconds, degrees), std::move(done));
}

// Both halves take the full duration, so the default of 0.1 lasts 0.2 seconds.
void fadeToAndFadeOut(host::Node& node, double duration, int opacity)
{
    node.runAction(host::sequence(host::fadeTo(duration, opacity), host::fadeOut(duration)));
}

host::ActionId delayCallFunc(host::Node& node, double seconds, Callback function)
{
    return runThen(node, host::delay(seconds), std::move(function));
}

// Overshoots to 1.2 and settles at 1 after 0.25 seconds, whatever scale the node had before.
void moruPop(host::Node& node, Callback done)
{
    node.setScale(0.1);
    runThen(node, host::sequence(host::scaleTo(0.13, 1.2), host::scaleTo(0.12, 1)), std::move(done));
}

host::ActionId popUp(host::Node& node, Callback done)
{
    node.setScale(0);
    return runThen(node, host::sequence(host::scaleTo(0.18, 1.1), host::scaleTo(0.06, 1)), std::move(done));
}

// The mirror of popUp, also 0.24 seconds long. The node ends at scale 0 but is not removed.
host::ActionId popDown(host::Node& node, Callback done)
{
    node.setScale(1);
    return runThen(node, host::sequence(host::scaleTo(0.06, 1.1), host::scaleTo(0.18, 0)), std::move(done));
}

// Ends at scale 1, not at the scale that the node had before.
void popShake(host::Node& node)
{
    node.runAction(host::sequence(host::scaleTo(0.1, 1.1), host::scaleTo(0.1, 1)));
}

void sacleMoveUpAndFadeOut(host::Node& node, const RiseOptions& options)
{
    // Read before the scale is reset below. A node at scale 1 starts from 0.1 and grows back to 1.
    const double scale = options.toScale.value_or(node.getScale());
    node.stopAllActions();
    node.setScale(scale * 0.1);
    node.runAction(thenFadeOut(host::scaleTo(options.duration, scale), true));
    // Runs beside the growth and the fade. With a duration of 0.2 the rise ends at 0.3 seconds,
    // before the node is removed at 0.4.
    node.runAction(host::moveBy(options.duration + 0.1, {0, options.offset}));
}

void jumpByAndFadeOut(host::Node& node, const JumpOptions& options)
{
    auto jump = host::jumpBy(options.duration.value_or(0.5), options.pos, options.height, options.times);
    node.runAction(thenFadeOut(std::move(jump), options.isRemoveSelf));
}

void jumpToAndFadeOut(host::Node& node, const JumpOptions& options, Callback done)
{
    auto jump = host::jumpTo(options.duration.value_or(1), options.pos, options.height, options.times);
    runThen(node, thenFadeOut(std::move(jump), options.isRemoveSelf), std::move(done));
}

} // namespace gUITool

namespace gTimeTool {

host::ActionId downCountCall(host::Node& node, double seconds, Callback function)
{
    return gUITool::delayCallFunc(node, seconds, std::move(function));
}

void downCount(host::Label& label, double seconds, std::string prefix, std::string endText, Callback onEnd)
{
    // Ends a countdown that is still running, which would otherwise go on writing to the same
    // label.
    label.stopAllActions();
    if (seconds <= 0) {
        label.setString(endText);
        return;
    }
    label.setString(prefix + CD2Str(seconds, true));
    auto tick = [&label, seconds, prefix = std::move(prefix), endText = std::move(endText),
                 onEnd = std::move(onEnd)]() mutable {
        // Counting from 3 shows 3, 2 and 1, and the end text at the third tick. A start of 2.5
        // also takes three ticks.
        if (--seconds > 0) {
            label.setString(prefix + CD2Str(seconds, true));
            return;
        }
        label.setString(endText);
        // Stops the endless repeat. It comes before `onEnd`, so that an action which the callback
        // starts on this label is not stopped with it.
        label.stopAllActions();
        if (onEnd)
            onEnd();
    };
    label.runAction(host::repeatForever(host::sequence(host::delay(1), host::call(std::move(tick)))));
}

} // namespace gTimeTool
} // namespace moru
