/// The packs of diamonds, which are the channel's store products and so are priced in its currency.
#pragma once

#include "ui/main_scene/page_shop/page_shop_section.h"

namespace moru {

class SecDiamondsBoxShop final : public ShopSection {
public:
    SecDiamondsBoxShop();

    void updateView();

private:
    void initEvent() override;

    TileGrid<ShopItem1> _itemList{widget("pnlShopDetail"), 10, 4};
};

} // namespace moru
