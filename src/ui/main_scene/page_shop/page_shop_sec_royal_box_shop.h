/// The boxes sold for diamonds: the big one alone on top, the others in rows beneath.
#pragma once

#include "module/pto_data/page_shop_data.h"
#include "ui/main_scene/page_shop/page_shop_section.h"

namespace moru {

class SecRoyalBoxShop final : public ShopSection {
public:
    SecRoyalBoxShop();

    void setData(const RoyalBoxLists& records);

private:
    void initEvent() override;
    void updateBigView(const std::vector<BoxPriceEntry>& records);
    void updateNomalView(const std::vector<BoxPriceEntry>& records);

    host::Node& _imgTitle = widget("imgTitle");
    host::Node& _pnlNomalShopDetail = widget("pnlNomalShopDetail");
    TileGrid<ShopItem> _bigList{widget("pnlBigShopDetail"), 0, 0};
    TileGrid<ShopItem> _nomalList{_pnlNomalShopDetail, 10, 4};
};

} // namespace moru
