/*
 * Turns touches, wheel notches and scroll calls into motion of a Scroller, and shows its offset by
 * moving the inner node. Input changes only the scroller; showOffset() then places the inner node
 * and has the subclass reveal what is in view, and for a new offset also moves the bar and runs
 * the callback. onUpdate() repeats the layout, so the range follows the content's length. A drag
 * passes through grab(), follow() and letGo(), with _gesture keeping what was decided about its
 * axis.
 */
#include "host/widget/scroll_view.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace moru::host {

namespace {

constexpr double LOCK_DISTANCE = 16; // A finger that has gone this far shows which axis it means.
constexpr double TAP_DISTANCE = 100; // Up to here a touch may still end as a tap on a button.
constexpr double WHEEL_STEP = 180;
constexpr double WHEEL_SECONDS = 0.35;

constexpr double BAR_THICKNESS = 8;
constexpr double BAR_MARGIN = 6;
constexpr double BAR_MIN_LENGTH = 48;
constexpr double BAR_FADE_PER_SECOND = 400;

} // namespace

ScrollView::ScrollView(Size size) : Panel(size)
{
    setClippingEnabled(true);
    setTouchEnabled(true);
    setUpdating(true);
    addChild(_inner).setPositionY(size.height);
    addChild(_scrollBar, 1).setFill(Color::white().withAlpha(130));
    _scrollBar->setVisible(false);
    // Visibility is the switch of setScrollBarEnabled() and opacity the fading, so neither undoes
    // the other.
    _scrollBar->setOpacity(0);
}

void ScrollView::setDirection(Direction direction)
{
    _direction = direction;
    doLayout();
}

void ScrollView::setContentSize(Size size)
{
    Panel::setContentSize(size);
    doLayout();
}

void ScrollView::scrollToOffset(double offset, double seconds)
{
    doLayout();
    _scroller.glideTo(offset, seconds);
    showOffset();
}

void ScrollView::scrollToPercent(double percent, double seconds)
{
    doLayout();
    scrollToOffset(_scroller.range() * percent / 100, seconds);
}

void ScrollView::doLayout()
{
    // Content 1000 long in a view of 400 gives a range of 600; shorter content gives a negative
    // number, which setRange() turns to 0.
    _scroller.setRange(arrange() - along(getContentSize()));
    showOffset();
}

void ScrollView::onUpdate(double dt)
{
    // Fading comes before the layout below, which sets full opacity again if the offset has
    // changed.
    if (!_scroller.isHeld())
        _scrollBar->setOpacity(_scrollBar->getOpacity() - BAR_FADE_PER_SECOND * dt);
    _scroller.step(dt);
    doLayout();
}

TouchListener ScrollView::makeTouchListener()
{
    return {.onBegan = [this](const Touch& touch) { return grab(touch); },
            .onMoved = [this](const Touch& touch) { follow(touch); },
            .onEnded = [this](const Touch&) { letGo(); },
            .onCancelled = [this](const Touch&) { letGo(); },
            .onWheel = [this](double notches) { return roll(notches); },
            .observeDescendants = true};
}

bool ScrollView::grab(const Touch& touch)
{
    if (!containsWorldPoint(touch.location))
        return false;
    // A touch that stops a flying list must not press whatever happened to pass under it.
    if (_scroller.isCoasting())
        captureTouch();
    // isCoasting() has to be asked before this, since hold() replaces the motion it tests.
    _scroller.hold();
    _gesture = Gesture::Undecided;
    return true;
}

void ScrollView::follow(const Touch& touch)
{
    const Vec2 travel = touch.location - touch.start;
    const double farthest = std::max(std::abs(travel.x), std::abs(travel.y));
    Vec2 from = touch.previous;
    if (_gesture == Gesture::Undecided && farthest > LOCK_DISTANCE) {
        const bool upright = std::abs(travel.y) > std::abs(travel.x);
        _gesture = upright == isVertical() ? Gesture::Scrolling : Gesture::Ignored;
        // Counting from the start gives back the distance spent on the decision, so the content
        // catches up with the finger.
        from = touch.start;
    }
    if (_gesture != Gesture::Scrolling)
        return;
    if (farthest > TAP_DISTANCE)
        captureTouch();
    const Vec2 moved = convertToNodeSpace(touch.location) - convertToNodeSpace(from);
    // A finger going up or to the left raises the offset.
    _scroller.drag(isVertical() ? moved.y : -moved.x);
    showOffset();
}

void ScrollView::letGo()
{
    _gesture = Gesture::Ignored;
    // A glide begun during the touch has already replaced the hold and must not be turned into a
    // throw.
    if (!_scroller.isHeld())
        return;
    _scroller.release();
    onDragEnded();
}

bool ScrollView::roll(double notches)
{
    if (_scroller.range() == 0)
        return false;
    // Counting from the destination lets quick notches add up: from rest at 0, two notches of -1
    // head for 360 even if the first glide is only at 60.
    if (!_scroller.isHeld())
        _scroller.glideTo(_scroller.destination() - notches * WHEEL_STEP, WHEEL_SECONDS);
    return true;
}

void ScrollView::showOffset()
{
    const double offset = _scroller.offset();
    const Size size = getContentSize();
    _inner->setPosition(isVertical() ? Vec2(0, size.height + offset) : Vec2(-offset, size.height));
    reveal(offset, offset + along(size));
    // Stored before the callback runs, so a callback that lays out again finds no change and does
    // not call itself anew.
    if (std::exchange(_shownOffset, offset) == offset)
        return;
    placeScrollBar();
    // The copy keeps the function alive if it replaces itself through setOnScroll().
    if (const auto callback = _onScroll)
        callback();
}

void ScrollView::placeScrollBar()
{
    const double range = _scroller.range();
    if (range == 0)
        return;
    const Size size = getContentSize();
    const double track = along(size) - 2 * BAR_MARGIN;
    // With a view of 400 and a range of 600, the track is 388 and the bar 388 * 400 / 1000 = 155.2
    // long.
    const double length = std::max(track * along(size) / (along(size) + range), BAR_MIN_LENGTH);
    const double start = BAR_MARGIN + (track - length) * std::clamp(_scroller.offset() / range, 0.0, 1.0);
    const Rect bar = isVertical() ? Rect(size.width - BAR_MARGIN - BAR_THICKNESS, size.height - start - length,
                                         BAR_THICKNESS, length)
                                  : Rect(start, BAR_MARGIN, length, BAR_THICKNESS);
    _scrollBar->setPosition(bar.origin());
    _scrollBar->setContentSize(bar.size());
    _scrollBar->setOpacity(255);
}

} // namespace moru::host
