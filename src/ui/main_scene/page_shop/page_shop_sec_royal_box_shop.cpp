#include "ui/main_scene/page_shop/page_shop_sec_royal_box_shop.h"

namespace moru {

SecRoyalBoxShop::SecRoyalBoxShop() : ShopSection("pnl_royal_box_shop")
{
    setData(PageShopData::getRoyalBoxCfgData());
}

void SecRoyalBoxShop::initEvent()
{
    onClick("spbtnResetShop", [] {}, {.isSwallowTouch = false});
}

void SecRoyalBoxShop::setData(const RoyalBoxLists& records)
{
    updateBigView(records.bigShopData);
    updateNomalView(records.nomalShopData);
}

void SecRoyalBoxShop::updateBigView(const std::vector<BoxPriceEntry>& records)
{
    grow(sellMarketRecords(_bigList, records), {&_imgTitle, &_pnlNomalShopDetail});
}

void SecRoyalBoxShop::updateNomalView(const std::vector<BoxPriceEntry>& records)
{
    grow(sellMarketRecords(_nomalList, records), {&_imgTitle});
}

} // namespace moru
