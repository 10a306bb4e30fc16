/*
 * Shows the daily offers of the shop store as a grid of tiles. The constructor and each info
 * message call refreshView, which takes over the offers, redraws the tiles and starts the
 * countdown. When the countdown ends it asks the server for new info, and the answer leads back to
 * refreshView.
 */
#include "ui/main_scene/page_shop/page_shop_sec_daily_special_shop.h"

#include "module/network/server_stubs.h"
#include "ui/tool/tweens.h"

namespace moru {

SecDialySpecialShop::SecDialySpecialShop() : ShopSection("pnl_daily_special_shop")
{
    refreshView();
}

void SecDialySpecialShop::initEvent()
{
    // This only sends the request; the tiles change when the store reports new info.
    onClick("spbtnResetShop", [] { server().send(pto::rpc_server_market_daily_special_refresh{}); },
            {.isSwallowTouch = false});
}

void SecDialySpecialShop::regEvent()
{
    listen(page_shop_data().regPtoCallBack<pto::rpc_client_market_daily_special_info>([this] { refreshView(); }));
}

void SecDialySpecialShop::refreshView()
{
    const PageShopData& store = page_shop_data();
    setData(store.getDailySpecialShopInfo());
    gTimeTool::downCount(_textTime, static_cast<double>(store.getDailySpecialLeftTime()), {}, {},
                         [] { server().send(pto::rpc_server_market_daily_special_info{}); });
}

void SecDialySpecialShop::setData(std::vector<DailySpecialOffer> offers)
{
    _data = std::move(offers);
    updateView();
}

void SecDialySpecialShop::updateView()
{
    // One record for each offer in the same order, so that tile i below belongs to offer i.
    std::vector<Goods> records;
    records.reserve(_data.size());
    for (const DailySpecialOffer& offer : _data)
        records.push_back({.key = offer.info->reward.key,
                           .num = offer.info->reward.num,
                           .costKey = offer.info->costType,
                           .costNum = offer.info->costNum});
    grow(_itemList.setData(records),
         {&widget("imgTitle"), &widget("textTimePre"), &_textTime, &widget("spbtnResetShop")});

    for (std::size_t i = 0; i < _data.size(); ++i) {
        ShopItem& tile = *_itemList.tiles()[i];
        // A value above 0 means bought: the tile turns grey and its handler is replaced by an
        // empty one.
        const bool isBought = _data[i].value > 0;
        tile.setGray(isBought);
        if (isBought) {
            tile.setOnClick({});
            continue;
        }
        // The id is copied, so it outlives a replaced _data, while the goods are read from the
        // tile at the moment of the tap.
        tile.setOnClick([&tile, id = _data[i].id] {
            tryBuy(tile.data(), buyWhileForSale(&PageShopData::isDailySpecialForSale,
                                                pto::rpc_server_market_daily_special_buy{id}, "daily special"));
        });
    }
}

} // namespace moru
