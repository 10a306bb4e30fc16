/*
 * Draws the left part of a picture in proportion to a percentage: at 25, a width of 200 is filled
 * to 50.
 */
#include "host/widget/loading_bar.h"

#include <algorithm>

namespace moru::host {

void LoadingBar::setPercent(double percent)
{
    // NaN fails the comparison and so becomes 0.
    _percent = percent > 0 ? std::min(percent, 100.0) : 0;
}

void LoadingBar::draw(Canvas& canvas, const Paint& paint)
{
    if (_percent == 0)
        return;
    const auto filled = [this](Size whole) { return Rect(0, 0, whole.width * _percent / 100, whole.height); };
    if (getSlices() == Insets{})
        canvas.drawPart(getPicture(), filled(getPicture().size()), filled(getContentSize()), paint);
    else
        canvas.drawSliced(getPicture(), getSlices(), filled(getContentSize()), paint);
}

} // namespace moru::host
