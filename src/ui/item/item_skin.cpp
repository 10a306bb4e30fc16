/*
 * Shows a skin and turns a tap into a request to use, drop or buy it. A tap changes nothing on the
 * tile itself: the tile redraws when the skin store reports new skin info. Both the drawing and
 * the tap look the row up again by id.
 */
#include "ui/item/item_skin.h"

#include "module/network/server_stubs.h"
#include "module/pto_data/skin_data.h"
#include "module/user/user.h"
#include "tool/language.h"
#include "ui/base/common_message_pop_layer.h"
#include "ui/base/cost_check.h"
#include "ui/tool/item_tool.h"
#include "ui/tool/res_path_tool.h"

namespace moru {

SkinItem::SkinItem() : BaseUIEventPanel(gResPathTool::csb_item, "item_skin")
{
    _onSkins = skin_data().regPtoCallBack<pto::rpc_client_fight_skin_info>([this] { updateView(); });
}

void SkinItem::setData(const SkinRow* row, int id)
{
    _data = row;
    // Without a row the id goes back to 0, so the former skin is no longer looked up.
    _id = row ? id : 0;
    if (row)
        updateView();
}

void SkinItem::updateView()
{
    const SkinRow* row = SkinData::getSkinCfg().find(_id);
    if (!row)
        return;
    widget<host::Sprite>("spSkinBg").setTexture(row->skinBg);
    widget<host::Sprite>("spSkinBgFrame").setTexture(row->skinBgFrame);
    widget<host::Label>("textSkinDesc").setString(row->skinName);
    auto& cost = widget<host::Label>("textnumCost");
    cost.setString(std::to_string(row->needNum));

    const ItemInfo price = gItemTool::getItemInfoDetail(row->need);
    auto& icon = widget<host::Sprite>("spCostIcon");
    // The icon and the cost show together or not at all: a price of 0, or a currency without an
    // icon, hides both.
    const bool showsPrice = !price.icon.empty() && row->needNum > 0;
    if (showsPrice)
        icon.setTexture(price.icon);
    icon.setVisible(showsPrice);
    cost.setVisible(showsPrice);

    // The old tap goes first: a tile whose skin has come into use registers no new one and would
    // otherwise keep it.
    gUITool::unRegisterButton(_tap);
    _isTappable = _id != skin_data().getCurSkinId();
    if (_isTappable)
        _tap = onClick("spSkinBg", [this] { onTap(); }, {.isSwallowTouch = false});
    widget("spSkinLock").setVisible(!skin_data().getHasSkin(_id));
}

void SkinItem::onTap() const
{
    const SkinRow* row = SkinData::getSkinCfg().find(_id);
    if (!row)
        return;
    // Ownership is checked before the lock and the price, so an owned skin can be used even if its
    // row is locked. Exactly enough currency will do: 100 held against a need of 100 sends the
    // purchase.
    if (skin_data().getHasSkin(_id)) {
        if (_id == skin_data().getCurSkinId())
            server().send(pto::rpc_server_fight_skin_cancel_use{});
        else
            server().send(pto::rpc_server_fight_skin_use{_id});
    } else if (row->isLock) {
        CommonMessagePopLayer::open(T("准备中!"));
    } else if (row->needNum > gUser().getProp(row->need)) {
        showShortage(row->need);
    } else {
        server().send(pto::rpc_server_fight_skin_buy{_id});
    }
}

} // namespace moru
