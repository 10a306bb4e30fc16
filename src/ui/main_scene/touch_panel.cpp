/*
 * Passes each touch that begins inside the panel to the page view as a start, moves, and an end or
 * a cancel. Distances are measured from where the touch began.
 */
#include "ui/main_scene/touch_panel.h"

#include "ui/main_scene/mid_page_view.h"

namespace moru {

TouchPanel::TouchPanel(host::Size size, MidPageView& pageView) : Panel(size), _pageView(pageView)
{
    setTouchEnabled(true);
}

host::TouchListener TouchPanel::makeTouchListener()
{
    const auto onBegan = [this](const host::Touch& touch) {
        if (!containsWorldPoint(touch.location))
            return false;
        // Kept so that the end can report how long the touch lasted.
        _touchTime = touch.time;
        _pageView.onTouchBegan();
        return true;
    };
    const auto onEnded = [this](const host::Touch& touch) {
        const host::Vec2 offset = touch.location - touch.start;
        _pageView.onTouchEnd(offset.x, offset.y, touch.time - _touchTime);
    };
    return {.onBegan = onBegan,
            .onMoved = [this](const host::Touch& touch) { _pageView.onTouchMoved(touch.location.x - touch.start.x); },
            .onEnded = onEnded,
            .onCancelled = [this](const host::Touch&) { _pageView.onTouchCancelled(); }};
}

// Reported as a cancel, so that the page view is not left waiting for an end.
void TouchPanel::onTouchDisabled()
{
    _pageView.onTouchCancelled();
}

} // namespace moru
