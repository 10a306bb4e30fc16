/*
 * Shows a mail and lets its attachments be claimed. Each update returns the former tiles to the
 * shared pool, takes new ones for the current attachments and then sets the time, the button and
 * the texts. Claiming sends the request and marks the stored mail at once, without waiting for a
 * reply.
 */
#include "ui/item/item_email_message.h"

#include "module/network/server_stubs.h"
#include "module/pto_data/email_data.h"
#include "ui/prefab/prefab_shop_item.h"
#include "ui/tool/item_tool.h"

namespace moru {

EmailMessageItem::EmailMessageItem() : BaseItem(gResPathTool::csb_item, "item_email_message") {}

void EmailMessageItem::initUI()
{
    gUITool::textReplaceToLabel(_textMessageDetail, _detailSize);
}

void EmailMessageItem::initEvent()
{
    _claimButton = onClick("imgBtnReceicve", [this] { claim(); }, {.isSwallowTouch = false});
}

void EmailMessageItem::updateView()
{
    const pto::Mail& mail = data().record;
    clean();
    for (const auto& [key, amount] : data().attachments)
        addAttachment(key, amount);

    const bool hasAttachments = data().hasAttachment;
    auto& textMessageTime = widget<host::Label>("textMessageTime");
    for (host::Node* part : {&widget("imgBtnReceicve"), &widget("textMessageTime"), &widget("lvPnl")})
        part->setVisible(hasAttachments);
    widget("imgBgShadow").setVisible(false);
    if (hasAttachments) {
        gTimeTool::downCount(textMessageTime, mail.time, T("剩余"), T("已过期"));
        // The time counts as what is left, so zero or less means expired.
        showClaimState(mail.isPicked != 0, mail.time <= 0);
    }

    // A plain letter also gets the room of the strip.
    const double gained = hasAttachments ? 0 : _lvPnl.getContentSize().width;
    // Position and width start from the values stored at construction, so repeated updates don't
    // add up. With a strip 200 wide, a plain letter's texts move 200 left and grow 200 wider.
    _texts.setPositionX(_textsX - gained);
    _textMessageDetail.setDimensions({_detailSize.width + gained, _detailSize.height});

    const bool isFromSystem = mail.type == EmailData::TYPE_SYS || mail.type == EmailData::TYPE_AWARD;
    widget<host::Label>("textMessageTitle").setString(isFromSystem ? T("系统邮件") : mail.sender.name);
    _textMessageDetail.setString(data().text);
}

void EmailMessageItem::addAttachment(const std::string& key, int amount)
{
    const ItemInfo info = gItemTool::getItemInfoDetail(key);
    auto& cell = _lvPnl.pushBackItem(host::make());
    ShopItem& tile = cell.addChild(PrefabPool::getInstance().get<ShopItem>());
    tile.setData({.key = key, .num = amount, .price = "", .name = info.name});
    // A tile 200 high in a strip 100 high gets scale 0.5. The cell takes the scaled size, so the
    // list spaces the tiles as they are seen.
    tile.setScale(_lvPnl.getContentSize().height / tile.getSize().height);
    cell.setContentSize(tile.getSize() * tile.getScale());
    gUITool::setNodeInCenter(tile, cell);
    _itemList.push_back(&tile);
}

void EmailMessageItem::showClaimState(bool isPicked, bool isExpired)
{
    const bool isClaimable = !isPicked && !isExpired;
    _claimButton.setEnable(isClaimable);
    widget("imgBgShadow").setVisible(!isClaimable);
    // Picked comes before expired: a mail that is both reads as claimed.
    widget<host::Label>("textbtnDesc").setString(T(isPicked ? "已领取" : isExpired ? "已过期" : "领取"));
}

void EmailMessageItem::claim()
{
    const std::string& glbkey = data().record.glbkey;
    server().send(pto::rpc_server_mail_pick_reward{glbkey, 0});
    email_data().markPicked(glbkey);
    showClaimState(true, false);
}

void EmailMessageItem::clean()
{
    // The list is emptied before the loop, so a second call returns no tile twice. The tiles go
    // back before the cells that held them are removed.
    for (ShopItem* tile : std::exchange(_itemList, {}))
        PrefabPool::getInstance().recyle(*tile);
    _lvPnl.removeAllItems();
}

} // namespace moru
