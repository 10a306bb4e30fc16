/*
 * Toggles a mark on a box by touch. The visibility of the mark is itself the state, so the two
 * cannot disagree. A tap counts only if it both begins and ends within the enlarged box, so
 * sliding off cancels it.
 */
#include "host/widget/check_box.h"

namespace moru::host {

namespace {

/// The box is drawn smaller than a fingertip.
constexpr double TOUCH_MARGIN = 16;

} // namespace

CheckBox::CheckBox(Picture box, Picture mark) : Sprite(std::move(box)), _mark(make<Sprite>(std::move(mark)))
{
    addChild(_mark).setPosition(getContentSize().center());
    setSelected(false);
    addTouchListener({.onBegan = [this](const Touch& touch) { return isHit(touch); },
                      .onEnded =
                          [this](const Touch& touch) {
                              if (isHit(touch))
                                  toggle();
                          }});
}

void CheckBox::setContentSize(Size size)
{
    Sprite::setContentSize(size);
    _mark->setPosition(size.center());
    // Only the width decides the scale: a picture 50 wide shown at 100 doubles the mark.
    if (getPicture())
        _mark->setScale(size.width / getPicture().size().width);
}

bool CheckBox::isHit(const Touch& touch) const
{
    return getContentRect().inflated(TOUCH_MARGIN).contains(convertToNodeSpace(touch.location));
}

void CheckBox::toggle()
{
    setSelected(!isSelected());
    // Called through a copy, so that the callback may replace itself.
    if (const auto callback = _onChanged)
        callback(isSelected());
}

} // namespace moru::host
