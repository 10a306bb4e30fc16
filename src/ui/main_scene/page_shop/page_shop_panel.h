/// The shop: a scrolling list of its sections, in the order that the shop store keeps.
#pragma once

#include "module/pto_data/page_shop_const.h"
#include "ui/base/base_main_ui_page_list_view.h"

#include <map>

namespace moru {

class ShopSection;

/// The section of that id, new.
std::shared_ptr<ShopSection> shopType(ShopSectionId id);

class PageShopPanel final : public BaseMainUIPageListView {
public:
    using BaseMainUIPageListView::BaseMainUIPageListView;

    /// Position counts from 1, from the top.
    void addItemShopType(int position, ShopSectionId id);
    void removeItemShopType(int position, ShopSectionId id);

private:
    void initUI() override;
    void regEvent() override;

    std::map<ShopSectionId, ShopSection*> _shopPnlList;
};

} // namespace moru
