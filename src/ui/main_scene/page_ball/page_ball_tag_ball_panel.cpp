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
    gUITool::preloadTexts(*this);
}

void PageBallTagBallPanel::updataPageBall()
{
    // Our list places its items by their sizes whenever it lays out, so laying out now is enough. Taking the sections
    // out and back in would cancel a drag that a push interrupts.
    doLayout();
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
