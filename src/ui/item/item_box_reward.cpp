/*
 * Draws a box entry in one of the cell's two layouts: the big one, or the small one that adds a
 * name and a range.
 */
#include "ui/item/item_box_reward.h"

#include "ui/tool/item_tool.h"
#include "ui/tool/res_path_tool.h"

namespace moru {

BoxRewardItem::BoxRewardItem() : BaseItem(gResPathTool::csb_item, "item_box_reward") {}

void BoxRewardItem::updateView()
{
    const BoxEntry& entry = data();
    // Section differs from Normal, so an entry with a range also shows the tip button.
    const bool isByChance = entry.kind != BoxEntry::Kind::Normal;
    const ItemInfo info = gItemTool::getItemInfo(entry.key, 0, isByChance);

    _spBig.setVisible(entry.isBig);
    _pnlSmallBall.setVisible(!entry.isBig);
    _spbtnTip.setVisible(isByChance);
    if (entry.isBig) {
        widget<host::Sprite>("spIcon").setTexture(info.icon);
        widget<host::Label>("textnumAdd").setString(T("+%s", entry.num));
        return;
    }
    const bool isRange = entry.kind == BoxEntry::Kind::Section;
    widget<host::Sprite>("spSmallBall").setTexture(info.icon);
    widget<host::Label>("textBallName").setString(info.name);
    // With minNum 2 and maxNum 5 a Section reads "2-5"; another kind with num 3 reads "X3".
    widget<host::Label>("textnumNum").setString(isRange ? T("%s-%s", entry.minNum, entry.maxNum) : T("X%s", entry.num));
}

} // namespace moru
