/*
 * Turns a panel's own touch handling on and off by adding and removing its listener, whose id also
 * serves as the enabled flag.
 */
#include "host/widget/panel.h"

#include <utility>

namespace moru::host {

void Panel::setTouchEnabled(bool enabled)
{
    if (enabled == isTouchEnabled())
        return;
    if (enabled) {
        TouchListener listener = makeTouchListener();
        listener.swallow = _swallows;
        _listener = addTouchListener(std::move(listener));
    } else {
        removeTouchListener(std::exchange(_listener, {}));
        onTouchDisabled();
    }
}

void Panel::setSwallowTouches(bool swallows)
{
    // The listener takes the setting when it is added, so a change adds it anew.
    if (std::exchange(_swallows, swallows) != swallows && isTouchEnabled()) {
        setTouchEnabled(false);
        setTouchEnabled(true);
    }
}

} // namespace moru::host
