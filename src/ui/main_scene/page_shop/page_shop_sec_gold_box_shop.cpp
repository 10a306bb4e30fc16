#include "ui/main_scene/page_shop/page_shop_sec_gold_box_shop.h"

namespace moru {

SecGoldBoxShop::SecGoldBoxShop() : ShopSection("pnl_gold_box_shop")
{
    setData(PageShopData::getGoldBoxCfgData());
}

void SecGoldBoxShop::initEvent()
{
    onClick("spbtnResetShop", [] {}, {.isSwallowTouch = false});
}

void SecGoldBoxShop::setData(const std::vector<BoxPriceEntry>& records)
{
    grow(sellMarketRecords(_itemList, records), {&widget("imgTitle")});
}

} // namespace moru
