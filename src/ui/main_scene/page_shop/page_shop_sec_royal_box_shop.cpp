/*
 * Shows the box records from the shop configuration in two tile grids and puts a market purchase
 * on each tile. For each list the records become goods, the grid draws them, the section grows by
 * the height that the grid returns, and the tap handlers are set last. The handlers go through
 * tryBuy, so a request is sent only after its checks.
 */
#include "ui/main_scene/page_shop/page_shop_sec_royal_box_shop.h"

#include "module/network/server_stubs.h"

namespace moru {
namespace {

Goods goodsOf(const BoxPriceEntry& entry)
{
    return {.key = entry.key, .num = entry.num, .costKey = entry.costKey, .costNum = entry.costNum};
}

/// Every tile sells its record through the market.
template <class Tile>
void sell(const TileGrid<Tile>& grid, const std::vector<BoxPriceEntry>& records)
{
    // Needs the grid to have been drawn from these same records, since tile i is paired with
    // record i by position alone.
    for (std::size_t i = 0; i < records.size(); ++i) {
        Tile& tile = *grid.tiles()[i];
        // The good is read from the tile at the tap, while type and pid are fixed now, so each
        // redraw must set the handler again.
        tile.setOnClick([&tile, type = records[i].type, pid = records[i].pid] {
            tryBuy(tile.data(), [type, pid] { server().send(pto::rpc_server_market_buy{type, pid, 1, 0}); });
        });
    }
}

std::vector<Goods> goodsOf(const std::vector<BoxPriceEntry>& records)
{
    std::vector<Goods> goods;
    goods.reserve(records.size());
    for (const BoxPriceEntry& entry : records)
        goods.push_back(goodsOf(entry));
    return goods;
}

} // namespace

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
    // The big list is drawn first, and its growth raises the title and the panel of the other list
    // as well.
    grow(_bigList.setData(goodsOf(records)), {&_imgTitle, &_pnlNomalShopDetail});
    sell(_bigList, records);
}

void SecRoyalBoxShop::updateNomalView(const std::vector<BoxPriceEntry>& records)
{
    grow(_nomalList.setData(goodsOf(records)), {&_imgTitle});
    sell(_nomalList, records);
}

} // namespace moru
