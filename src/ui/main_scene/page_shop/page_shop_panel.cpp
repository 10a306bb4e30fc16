/*
 * Keeps the shop's list of sections in step with the shop store. The open sections are added in
 * the store's order when the page is set up; after that the store's insert and remove messages
 * change one section at a time. shopType makes the section for an id, the list takes it, and
 * _shopPnlList maps the id to a raw pointer.
 */
#include "ui/main_scene/page_shop/page_shop_panel.h"

#include "module/pto_data/page_shop_data.h"
#include "ui/main_scene/page_shop/page_shop_sec_bottom.h"
#include "ui/main_scene/page_shop/page_shop_sec_daily_special_shop.h"
#include "ui/main_scene/page_shop/page_shop_sec_diamonds_box_shop.h"
#include "ui/main_scene/page_shop/page_shop_sec_gold_box_shop.h"
#include "ui/main_scene/page_shop/page_shop_sec_limit_discount_shop.h"
#include "ui/main_scene/page_shop/page_shop_sec_royal_box_shop.h"
#include "ui/main_scene/page_shop/page_shop_sec_senior_box_shop.h"
#include "ui/tool/ui_tool.h"

namespace moru {

std::shared_ptr<ShopSection> shopType(ShopSectionId id)
{
    switch (id) {
    case ShopSectionId::SEC_LIMIT_DISCOUNT_SHOP:
        return host::make<SecLimitDiscountShop>();
    case ShopSectionId::SEC_DAILY_SPECIAL_PRICE_SHOP:
        return host::make<SecDialySpecialShop>();
    case ShopSectionId::SEC_ROYAL_BOX_SHOP:
        return host::make<SecRoyalBoxShop>();
    case ShopSectionId::SEC_GOLD_BOX_SHOP:
        return host::make<SecGoldBoxShop>();
    case ShopSectionId::SEC_SENIOR_BOX_SHOP:
        return host::make<SecSeniorBoxShop>();
    case ShopSectionId::SEC_DIAMONDS_BOX_SHOP:
        return host::make<SecDiamondsBoxShop>();
    case ShopSectionId::SEC_SHOP_BOTTOM:
        return host::make<SecBottom>();
    }
    // The switch has no default, which lets a compiler warn of an enumerator without a case. A
    // value that matches none of them ends here.
    throw std::invalid_argument("no shop section of id " + std::to_string(static_cast<int>(id)));
}

void PageShopPanel::initUI()
{
    // The position is the one after the last item: with two sections in the list, the next gets
    // position 3, which is index 2.
    for (const ShopSectionId id : page_shop_data().getOpenShopList())
        addItemShopType(getItemCount() + 1, id);
}

void PageShopPanel::regEvent()
{
    PageShopData& store = page_shop_data();
    listen(store.regPtoCallBack<page_shop_panel_insert_item>(
        [this](const page_shop_panel_insert_item& item) { addItemShopType(item.index, item.id); }));
    listen(store.regPtoCallBack<page_shop_panel_remove_item>(
        [this](const page_shop_panel_remove_item& item) { removeItemShopType(item.index, item.id); }));
}

void PageShopPanel::addItemShopType(int position, ShopSectionId id)
{
    const std::shared_ptr<ShopSection> section = shopType(id);
    // The list has to take the section here, because the local pointer ends with this call and the
    // map keeps no ownership.
    insertItem(section, position - 1);
    _shopPnlList[id] = section.get();
    // Its countdowns go on to show digits that they have not shown yet.
    gUITool::preloadTexts(*section);
}

void PageShopPanel::removeItemShopType(int position, ShopSectionId id)
{
    // Leaving the list, the section leaves the scene and drops its store callbacks with it.
    removeItem(position - 1);
    // The position picks the list item and the id picks the map entry, so both must mean the same
    // section. Otherwise the map would keep a pointer to a section that has left the list.
    _shopPnlList.erase(id);
}

} // namespace moru
