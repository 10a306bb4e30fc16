/// Makes any node a button, with the one feel that all buttons share.
#pragma once

#include "host/node/node.h"

#include <functional>
#include <memory>
#include <optional>

namespace moru {

struct ButtonOptions {
    /// Off for a button in a list or page, so that a drag that starts on it still scrolls.
    bool isSwallowTouch = true;
    /// The pressed scale is 1 + this, times the scale at registration.
    double scaleOffset = -0.06;
    /// A touch area centred on the node's origin, in place of its content.
    std::optional<host::Size> size{};
    /// Its visibility counts in place of that of the button's ancestors. It must outlive the button.
    const host::Node* visibilityReference = nullptr;
};

struct ButtonPhases {
    std::function<void(const host::Touch&)> beganCallFunc{};
    std::function<void(const host::Touch&, bool inside)> movedCallFunc{};
    std::function<void(const host::Touch&)> endedCallFunc{};
    std::function<void(const host::Touch&)> cancelledCallFunc{};
};

/// A handle to a registration. The button lasts as long as its node, whether or not a handle is kept.
class Button {
public:
    struct State;

    Button() = default;
    explicit Button(std::weak_ptr<State> state) : _state(std::move(state)) {}

    /// A disabled button is drawn grey and lets touches through.
    void setEnable(bool enable) const;
    void unregister();

private:
    std::weak_ptr<State> _state;
};

namespace gUITool {

/// Clicks on a release inside the node, unless the finger has moved more than 100 units.
Button registerButton(host::Node& node, std::function<void()> onClick, const ButtonOptions& options = {});
/// Reports every phase of the touch, follows the finger in and out, and has no limit on its movement.
Button registerSpecialButton(host::Node& node, std::function<void()> onClick, ButtonPhases phases,
                             const ButtonOptions& options = {});
void unRegisterButton(Button& button);

/// Whether the touch is in the node's content or, given a size, in a rectangle centred on the node's origin.
bool isTouchInNodeRect(const host::Node& node, const host::Touch& touch, std::optional<host::Size> size = {});

void setSpriteGray(host::Node& node, bool gray);

} // namespace gUITool
} // namespace moru
