#include "ui/main_scene/page_ball/page_ball_tag_ball_panel.h"

#include "module/pto_data/moru_data.h"
#include "ui/main_scene/page_ball/page_ball_const.h"

namespace moru {

PageBallTagBallPanel::PageBallTagBallPanel(host::Node& container) : BaseMainUIPageListView(container.getContentSize())
{
    setClippingEnabled(true);
    setScrollBarEnabled(false);
}

void PageBallTagBallPanel::initUI()
{
    for (const int number : {page_ball_const::TAG_BALL_GET_BALL, page_ball_const::TAG_BALL_BLANK_BALL}) {
        auto section = std::dynamic_pointer_cast<TagBallSection>(page_ball_const::showType(number, *this));
        pushBackItem(section);
        _pnlList.push_back(std::move(section));
    }
    for (const auto& section : _pnlList)
        section->updateView();
    // Tiles far down the list would otherwise be decoded in the frames that first scroll them into view.
    gUITool::preloadPictures(*this);
}

void PageBallTagBallPanel::updataPageBall()
{
    removeAllItems();
    for (const auto& section : _pnlList)
        pushBackItem(section);
}

void PageBallTagBallPanel::regEvent()
{
    listen(moru_data().regPtoCallBack<on_inner_page_update_item>([this] { updataPageBall(); }));
}

void PageBallTagBallPanel::unRegEvent()
{
    for (const auto& section : _pnlList)
        section->unRegStoreEvent();
}

} // namespace moru
