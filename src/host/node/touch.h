/// The finger (on the desktop, the mouse) as nodes see it.
#pragma once

#include "host/render/geometry.h"

#include <cstdint>
#include <functional>

namespace moru::host {

/// Points are in the coordinates of the scene.
struct Touch {
    Vec2 location;
    Vec2 previous;
    Vec2 start;
    /// Seconds on the director's clock, for working out the speed of a fling.
    double time = 0;

    Vec2 delta() const { return location - previous; }
};

/// Names a listener so that it can be removed. The default value names none.
enum class ListenerId : std::uint64_t {};

/// A new touch is offered to listeners from the front of the scene to the back (on one node, the newest first), except
/// where it lies outside a clipping node. Whoever claims it gets its moves and then exactly one end or cancellation.
struct TouchListener {
    /// Returns true to claim the touch. Without this function, touches inside the node's content are claimed.
    std::function<bool(const Touch&)> onBegan{};
    std::function<void(const Touch&)> onMoved{};
    std::function<void(const Touch&)> onEnded{};
    /// The touch was captured by another node, input was switched off, or the node is leaving the scene.
    std::function<void(const Touch&)> onCancelled{};
    /// The wheel turned over the node's content; positive notches are away from the user. Returns true when used.
    std::function<bool(double notches)> onWheel{};

    /// A claimed touch is offered to nobody behind, and the wheel does not reach through the node's content.
    bool swallow = true;
    /// Is also offered touches that a descendant swallowed. A scrolling view calls `captureTouch` once they are drags.
    bool observeDescendants = false;
    /// Is offered touches even while the node or an ancestor is hidden.
    bool evenWhenHidden = false;
};

} // namespace moru::host
