/*
 * Lists the diamond packs at the prices of the channel. The rewards and the price of each product
 * id in the shop store are looked up, the products that have both become tiles, and a tap on a
 * tile buys its product.
 */
#include "ui/main_scene/page_shop/page_shop_sec_diamonds_box_shop.h"

#include "module/channel/product_tool.h"
#include "module/pto_data/page_shop_data.h"
#include "module/pto_data/shop_data.h"
#include "tool/language.h"
#include "tool/logger.h"

namespace moru {

SecDiamondsBoxShop::SecDiamondsBoxShop() : ShopSection("pnl_diamonds_box_shop")
{
    updateView();
}

void SecDiamondsBoxShop::initEvent()
{
    onClick("spbtnResetShop", [] {}, {.isSwallowTouch = false});
}

void SecDiamondsBoxShop::updateView()
{
    std::vector<Goods> goods;
    std::vector<std::string> products;
    for (const std::string& productId : page_shop_data().getDiamondsBoxProductList()) {
        const ItemList rewards = PageShopData::getRewardByProduct(productId);
        const std::optional<double> price = gProtuctTool::getShowPrice(productId);
        // A pack that the store cannot price or fill would sell nothing, so it is left out.
        if (rewards.empty() || !price) {
            gLogger::warn(T("diamond pack %s has no price or no goods", productId));
            continue;
        }
        // The tile shows only the first reward of the product.
        goods.push_back({.key = rewards.front().key,
                         .num = rewards.front().num,
                         .price = T("%s%s", *price, gProtuctTool::getSymbol())});
        // Filled in step with goods, so a skipped pack shifts neither list: if the second of three
        // is left out, tile 1 buys the third.
        products.push_back(productId);
    }
    grow(_itemList.setData(goods), {&widget("imgTitle")});

    // Each handler copies its product id, since the local list ends with this call.
    for (std::size_t i = 0; i < products.size(); ++i)
        _itemList.tiles()[i]->setOnClick([productId = products[i]] { shop_data().buy(productId); });
}

} // namespace moru
