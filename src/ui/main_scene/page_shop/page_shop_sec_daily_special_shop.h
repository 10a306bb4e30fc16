/// The day's special offers, each to be bought once until the next refresh, with a countdown to that refresh.
#pragma once

#include "module/pto_data/page_shop_data.h"
#include "ui/main_scene/page_shop/page_shop_section.h"

namespace moru {

class SecDialySpecialShop final : public ShopSection {
public:
    SecDialySpecialShop();

    /// Draws the store's offers and counts down to the next refresh.
    void refreshView();
    void setData(std::vector<DailySpecialOffer> offers);

private:
    void initEvent() override;
    void regEvent() override;
    void updateView();

    host::Label& _textTime = widget<host::Label>("textTime");
    std::vector<DailySpecialOffer> _data;
    TileGrid<ShopItem> _itemList{widget("pnlShopDetail"), 0, 2};
};

} // namespace moru
