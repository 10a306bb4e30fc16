/// The pages of the main scene, side by side. It takes no touches: the swipe panel feeds it the player's drags.
#pragma once

#include "host/widget/page_view.h"
#include "ui/main_scene/main_navigation.h"

namespace moru {

/// Its pages are named "page_" and their kind.
class MidPageView final : public host::PageView {
public:
    MidPageView(host::Size size, MainNavigation& layer);

    host::ListView& getPage(int tab) const { return *_pageList.at(tab - 1); }
    void onFocusIndex(int tab, bool instant);

    // The offsets are from where the touch began.
    void onTouchBegan();
    void onTouchMoved(double dx);
    void onTouchEnd(double dx, double dy, double seconds);
    void onTouchCancelled();

private:
    void initPage();
    void showAllPages() const;
    void hideOtherPages() const;
    void scrollBack() { scrollToPage(getCurrentPageIndex()); }

    MainNavigation& _layer;
    std::vector<host::ListView*> _pageList;
    std::optional<int> _curSelectIndex;
    double _beganX = 0;
    bool _canMove = false;
};

} // namespace moru
