/// A horizontal list of pages of the view's own size, which comes to rest on a whole page.
#pragma once

#include "host/widget/list_view.h"

namespace moru::host {

/// An owner that drives the pages itself switches touch off and moves them with `scrollToOffset`.
class PageView : public ListView {
public:
    explicit PageView(Size size = {});

    template <std::derived_from<Node> N>
    N& addPage(const std::shared_ptr<N>& page)
    {
        page->setContentSize(getContentSize());
        return pushBackItem(page);
    }

    /// The page shown, or being turned to. Indexes count from 0 and are kept within the pages.
    int getCurrentPageIndex() const { return _page; }
    void setCurrentPageIndex(int index) { scrollToPage(index, 0); }
    void scrollToPage(int index, double seconds = TURN_SECONDS);
    /// Runs in the frame in which a turn has arrived at its page; not for a turn that was interrupted.
    void setOnTurned(std::function<void()> callback) { _onTurned = std::move(callback); }

protected:
    void onUpdate(double dt) override;

private:
    static constexpr double TURN_SECONDS = 0.5;

    void onDragEnded() override;

    int _page = 0;
    bool _turning = false;
    std::function<void()> _onTurned;
};

} // namespace moru::host
