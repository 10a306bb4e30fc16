/*
 * Maps a finger's place on the groove to a whole percentage and lays out fill and knob to match. A
 * touch goes through grab() and slideTo() to setPercent(), which stores the value and calls
 * arrange(); only slideTo() runs the callback.
 */
#include "host/widget/slider.h"

#include <algorithm>
#include <cmath>

namespace moru::host {

namespace {

constexpr double HELD_KNOB_SCALE = 1.15;

} // namespace

Slider::Slider(const Look& look)
    : Sprite(look.groove), _fill(make<LoadingBar>(look.fill)), _knob(make<Sprite>(look.knob)), _inset(look.inset)
{
    setSlices(look.slices);
    addChild(_fill).setSlices(look.slices);
    addChild(_knob);
    arrange();

    const auto letGo = [this](const Touch&) { _knob->setScale(1); };
    addTouchListener({.onBegan = [this](const Touch& touch) { return grab(touch); },
                      .onMoved =
                          [this](const Touch& touch) {
                              captureTouch(); // A list around the slider must not scroll as well.
                              slideTo(touch);
                          },
                      .onEnded = letGo,
                      .onCancelled = letGo});
}

void Slider::setPercent(int percent)
{
    _percent = std::clamp(percent, 0, 100);
    arrange();
}

void Slider::setContentSize(Size size)
{
    // The base goes first, as arrange() measures the new content rectangle.
    Sprite::setContentSize(size);
    arrange();
}

bool Slider::grab(const Touch& touch)
{
    // Half the knob's height is added on all sides, so a knob overhanging the groove can still be
    // caught.
    if (!getContentRect().inflated(_knob->getContentSize().height / 2).contains(convertToNodeSpace(touch.location)))
        return false;
    _knob->setScale(HELD_KNOB_SCALE);
    slideTo(touch);
    return true;
}

void Slider::slideTo(const Touch& touch)
{
    // With an inset of 10 and a fill 200 wide, x = 60 gives 25 percent; the floor of 1 avoids a
    // division by zero.
    const double share = (convertToNodeSpace(touch.location).x - _inset) / std::max(_fill->getContentSize().width, 1.0);
    const int before = _percent;
    setPercent(static_cast<int>(std::lround(share * 100)));
    if (const auto callback = _percent != before ? _onChanged : nullptr)
        callback(_percent);
}

void Slider::arrange()
{
    const Rect track = getContentRect().inflated(-_inset);
    _fill->setContentSize(track.size());
    _fill->setPosition(track.center());
    _fill->setPercent(_percent);
    _knob->setPosition(track.x + track.width * _percent / 100, track.center().y);
}

} // namespace moru::host
