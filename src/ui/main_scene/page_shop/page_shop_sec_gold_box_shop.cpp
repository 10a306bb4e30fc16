/*
 * Fills a grid with the configured packs of gold, one tile for each record. A tap hands the tile's
 * goods to tryBuy together with the request that buys the pack.
 */
#include "ui/main_scene/page_shop/page_shop_sec_gold_box_shop.h"

#include "module/network/server_stubs.h"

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
    std::vector<Goods> goods;
    goods.reserve(records.size());
    for (const BoxPriceEntry& entry : records)
        goods.push_back({.key = entry.key, .num = entry.num, .costKey = entry.costKey, .costNum = entry.costNum});
    // The goods keep the order of the records, so the index below pairs each tile with its record.
    grow(_itemList.setData(goods), {&widget("imgTitle")});

    for (std::size_t i = 0; i < records.size(); ++i) {
        ShopItem1& tile = *_itemList.tiles()[i];
        // Type and pid are copied, because the records belong to the caller and may be gone by the
        // time of the tap.
        tile.setOnClick([&tile, type = records[i].type, pid = records[i].pid] {
            tryBuy(tile.data(), [type, pid] { server().send(pto::rpc_server_market_buy{type, pid, 1, 0}); });
        });
    }
}

} // namespace moru
