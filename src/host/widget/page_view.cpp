/*
 * Makes a list settle on whole pages by answering the end of a drag with a timed scroll, and
 * reports when that scroll rests at its page.
 */
#include "host/widget/page_view.h"

#include <algorithm>
#include <cmath>

namespace moru::host {

PageView::PageView(Size size) : ListView(size)
{
    setDirection(Direction::Horizontal);
}

void PageView::scrollToPage(int index, double seconds)
{
    _page = std::max(std::min(index, getItemCount() - 1), 0);
    _turning = true;
    scrollToItem(_page, seconds);
}

void PageView::onUpdate(double dt)
{
    ListView::onUpdate(dt);
    if (!_turning || !scroller().isAtRest())
        return;
    _turning = false;
    const bool arrived = std::abs(getScrollOffset() - _page * getContentSize().width) < 1;
    if (const auto callback = arrived ? _onTurned : nullptr)
        callback();
}

void PageView::onDragEnded()
{
    const double pages = scroller().destination() / std::max(getContentSize().width, 1.0);
    // One drag turns one page at most: from page 0, a destination 2.6 widths along rounds to 3 and
    // is held to 1.
    scrollToPage(std::clamp(static_cast<int>(std::lround(pages)), _page - 1, _page + 1));
}

} // namespace moru::host
