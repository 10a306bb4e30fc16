/*
 * Builds one page for each active row of the tab config and moves between them. Tabs count from 1
 * and pages from 0, so `tab - 1` is the page. A drag or an animated turn first shows all pages,
 * and the turned callback then hides all but the current one.
 */
#include "ui/main_scene/mid_page_view.h"

#include "data/cfg_screen.h"
#include "ui/main_scene/page_factory.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace moru {
namespace {

constexpr double turnSeconds = 1;
constexpr double dragStartDistance = 200;
/// A swipe that is quicker than this carries further than the finger went.
constexpr double slowSwipeSeconds = 0.5;
/// Touches are timed by frames, so one that begins and ends in the same frame reports no time at all.
constexpr double quickestSwipeSeconds = 1.0 / 60;

} // namespace

MidPageView::MidPageView(host::Size size, MainNavigation& layer) : PageView(size), _layer(layer)
{
    setName("pageView");
    setTouchEnabled(false);
    setOnTurned([this] { hideOtherPages(); });
    initPage();
}

void MidPageView::initPage()
{
    for (const MainTabRow& row : loadCfg<cfg_main_ui>()) {
        if (!row.active)
            continue;
        auto& page = addPage(createMainPage(row.pnl, getContentSize()));
        page.setName("page_" + row.pnl);
        _pageList.push_back(&page);
    }
}

void MidPageView::onFocusIndex(int tab, bool instant)
{
    // `_curSelectIndex` starts empty, so the first call gets through; a repeat of the selected tab
    // does nothing.
    if (std::exchange(_curSelectIndex, tab) == tab)
        return;
    if (instant) {
        setCurrentPageIndex(tab - 1);
        hideOtherPages();
    } else {
        showAllPages();
        scrollToPage(tab - 1, turnSeconds);
    }
}

void MidPageView::showAllPages() const
{
    for (host::ListView* page : _pageList)
        page->setVisible(true);
}

void MidPageView::hideOtherPages() const
{
    for (host::ListView* page : _pageList)
        page->setVisible(page == getItem(getCurrentPageIndex()));
}

void MidPageView::onTouchBegan()
{
    _beganX = -getScrollOffset();
    _canMove = false;
}

void MidPageView::onTouchMoved(double dx)
{
    if (!_canMove) {
        if (std::abs(dx) <= dragStartDistance)
            return;
        stopAutoScroll();
        // An auto scroll may have moved the view since the touch began, so the start is read
        // again.
        _beganX = -getScrollOffset();
        _canMove = true;
    }
    showAllPages();
    scrollToOffset(-(_beganX + dx));
}

void MidPageView::onTouchEnd(double dx, double dy, double seconds)
{
    _canMove = false;
    if (std::abs(dy) > std::abs(dx))
        return scrollBack();

    const double width = getContentSize().width;
    // Between 1 and 30: a swipe of -150 in 0.1 s counts as -750. From page 0 of a view 1000 wide,
    // floor((750 + 500) / 1000) then gives page 1.
    const double speedFactor = slowSwipeSeconds / std::clamp(seconds, quickestSwipeSeconds, slowSwipeSeconds);
    const double x = _beganX + std::clamp(dx * speedFactor, -width, width);
    const int page = std::clamp(static_cast<int>(std::floor((-x + width / 2) / width)), 0, getItemCount() - 1);
    // Without this, onFocusIndex would return early for a swipe that lands on the tab it came
    // from, and the view would not scroll back.
    _curSelectIndex.reset();
    _layer.onFocusIndex(page + 1, false);
}

void MidPageView::onTouchCancelled()
{
    // Otherwise the view would stay between two pages.
    if (std::exchange(_canMove, false))
        scrollBack();
}

} // namespace moru
