/*
 * Builds buttons out of touch listeners. `attach` puts the state in a shared pointer held by the
 * listener's callbacks, while a `Button` handle holds it weakly, so a handle to a button that is
 * gone does nothing. A touch that `onBegan` accepts goes on through `onMoved` to `onEnded` or
 * `onCancelled`, and the node returns to the scale it had at registration.
 */
#include "ui/tool/button.h"

#include "host/action/actions.h"
#include "host/platform.h"

#include <cmath>

namespace moru {
namespace {

constexpr double pressSeconds = 0.05;
constexpr double dragLimit = 100;

// Calling an empty `std::function` throws, so this is what lets a caller leave phases unset.
void callIfSet(const auto& function, const auto&... arguments)
{
    if (function)
        function(arguments...);
}

} // namespace

/// Owned by the node's touch listener.
struct Button::State {
    // `attach` receives the first four members as a braced list, so their order matters.
    host::Node& node;
    std::function<void()> onClick;
    ButtonOptions options;
    /// Only a special button has them.
    std::optional<ButtonPhases> phases;
    // Read once, at registration. A scale given to the node later is lost at the next press or
    // release.
    host::Vec2 baseScale{node.getScaleX(), node.getScaleY()};
    bool enable = true;
    host::ListenerId listener{};
    host::ActionId tween{};

    bool contains(const host::Touch& touch) const { return gUITool::isTouchInNodeRect(node, touch, options.size); }

    // With a reference, only the node's own flag and that of the reference count, so a hidden
    // ancestor does not stop the button.
    bool isShown() const
    {
        const host::Node* reference = options.visibilityReference;
        return reference ? node.isVisible() && reference->isVisible() : node.isShown();
    }

    void showPressed(bool pressed)
    {
        // The running tween stops first, or two would pull at the scale. With a base of 0.5 and
        // the default offset, the pressed scale is 0.5 × 0.94 = 0.47.
        node.stopAction(tween);
        tween = node.runAction(host::scaleTo(pressSeconds, baseScale * (pressed ? 1 + options.scaleOffset : 1)));
    }

    bool onBegan(const host::Touch& touch)
    {
        if (!enable || !isShown() || !contains(touch))
            return false;
        showPressed(true);
        if (phases)
            callIfSet(phases->beganCallFunc, touch);
        return true;
    }

    void onMoved(const host::Touch& touch)
    {
        // A plain button stays pressed while the finger moves; only a special one follows it in
        // and out.
        if (!phases)
            return;
        const bool inside = contains(touch);
        showPressed(inside);
        callIfSet(phases->movedCallFunc, touch, inside);
    }

    void onEnded(const host::Touch& touch)
    {
        showPressed(false);
        const host::Vec2 drag = touch.location - touch.start;
        // Each axis is measured alone, from start to release: (80, 80) still clicks, (101, 0) does
        // not. A finger that strays and comes back clicks too.
        if (!phases && (std::abs(drag.x) > dragLimit || std::abs(drag.y) > dragLimit))
            return;
        // Checked again, since the button may have been disabled while it was held.
        if (enable && contains(touch))
            callIfSet(onClick);
        if (phases)
            callIfSet(phases->endedCallFunc, touch);
        host::Platform::getInstance().audio().playEffect("sound/btn.wav");
    }

    void onCancelled(const host::Touch& touch)
    {
        // Goes back at once, without a tween, and does not click.
        node.stopAction(tween);
        node.setScale(baseScale.x, baseScale.y);
        if (phases)
            callIfSet(phases->cancelledCallFunc, touch);
    }
};

void Button::setEnable(bool enable) const
{
    if (const auto state = _state.lock()) {
        state->enable = enable;
        gUITool::setSpriteGray(state->node, !enable);
    }
}

void Button::unregister()
{
    // Empties the handle first, so a second call does nothing. The local pointer keeps the state
    // alive while the listener that owns it is removed.
    if (const auto state = std::exchange(_state, {}).lock()) {
        state->node.stopAction(state->tween);
        state->node.setScale(state->baseScale.x, state->baseScale.y);
        state->node.removeTouchListener(state->listener);
    }
}

namespace gUITool {
namespace {

Button attach(Button::State button)
{
    const auto state = std::make_shared<Button::State>(std::move(button));
    state->listener = state->node.addTouchListener({
        .onBegan = [state](const host::Touch& touch) { return state->onBegan(touch); },
        .onMoved = [state](const host::Touch& touch) { state->onMoved(touch); },
        .onEnded = [state](const host::Touch& touch) { state->onEnded(touch); },
        .onCancelled = [state](const host::Touch& touch) { state->onCancelled(touch); },
        .swallow = state->options.isSwallowTouch,
        .evenWhenHidden = state->options.visibilityReference != nullptr,
    });
    return Button(state);
}

} // namespace

Button registerButton(host::Node& node, std::function<void()> onClick, const ButtonOptions& options)
{
    return attach({node, std::move(onClick), options, std::nullopt});
}

Button registerSpecialButton(host::Node& node, std::function<void()> onClick, ButtonPhases phases,
                             const ButtonOptions& options)
{
    return attach({node, std::move(onClick), options, std::move(phases)});
}

void unRegisterButton(Button& button)
{
    button.unregister();
}

bool isTouchInNodeRect(const host::Node& node, const host::Touch& touch, std::optional<host::Size> size)
{
    // A size of 100 × 60 covers -50 to 50 across and -30 to 30 up, in the node's own space.
    const host::Rect area = size ? host::Rect::around({}, *size) : node.getContentRect();
    return area.contains(node.convertToNodeSpace(touch.location));
}

void setSpriteGray(host::Node& node, bool gray)
{
    node.setGray(gray);
}

} // namespace gUITool
} // namespace moru
