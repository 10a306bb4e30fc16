/// The packs of gold sold for diamonds.
#pragma once

#include "module/pto_data/page_shop_data.h"
#include "ui/main_scene/page_shop/page_shop_section.h"

namespace moru {

class SecGoldBoxShop final : public ShopSection {
public:
    SecGoldBoxShop();

    void setData(const std::vector<BoxPriceEntry>& records);

private:
    void initEvent() override;

    TileGrid<ShopItem1> _itemList{widget("pnlShopDetail"), 10, 4};
};

} // namespace moru
