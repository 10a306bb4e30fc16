/*
 * Fills the list with one tile per configured skin, ids counted from 0, and remembers each tile so
 * that unregistering can reach it later.
 */
#include "ui/main_scene/page_ball/page_ball_tag_skin_panel.h"

#include "module/pto_data/skin_data.h"
#include "ui/item/item_skin.h"

namespace moru {
namespace {

constexpr double rowGap = 16;

} // namespace

PageBallTagSkinPanel::PageBallTagSkinPanel(host::Node& container) : BaseMainUIPageListView(container.getContentSize())
{
    setClippingEnabled(true);
    setScrollBarEnabled(false);
    setItemsMargin(rowGap);
}

void PageBallTagSkinPanel::initUI()
{
    const cfg_skin& skins = SkinData::getSkinCfg();
    for (int id = 0; id < skins.size(); ++id) {
        auto item = host::make<SkinItem>();
        item->setData(skins.find(id), id);
        _items.push_back(&pushBackItem(item));
    }
}

// The tiles themselves stay in the list; only their own cleanup runs here.
void PageBallTagSkinPanel::unRegEvent()
{
    for (SkinItem* item : _items)
        item->clean();
}

} // namespace moru
