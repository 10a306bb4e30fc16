/*
 * Reads pay type, currency and symbol from the current channel's settings, and picks the price to
 * show from the product table or the platform's store.
 */
#include "module/channel/product_tool.h"

#include "data/cfg_channel.h"
#include "host/platform.h"
#include "tool/logger.h"

namespace moru::gProtuctTool {

std::optional<std::string> getPayType()
{
    return currentChannel().payType;
}

bool isStoreProducts()
{
    const auto type = getPayType();
    // A channel without a pay type equals none of these, so it is no store channel.
    return type == PAY_TYPE_APPSTORE || type == PAY_TYPE_BEXA || type == PAY_TYPE_GOOGLEPLAY ||
           type == PAY_TYPE_MIVO_APPSTORE || type == PAY_TYPE_TRAMO_SAMSUNG;
}

std::string getCurrency()
{
    return currentChannel().currency;
}

std::string getSymbol()
{
    return currentChannel().symbol;
}

std::optional<double> getShowPrice(const std::string& productId)
{
    const ProductRow* product = loadCfg<cfg_ios_iap>().find(productId);
    if (!product) {
        gLogger::info("商品id在商品表中不存在，productId：" + productId);
        return std::nullopt;
    }
    const auto listed = product->price(getCurrency());
    if (!listed)
        gLogger::error(T("Product: %s has no config of currency %s", productId, getCurrency()));

    const double price = listed.value_or(0);
    const host::StoreKit* store = isStoreProducts() ? host::Platform::getInstance().device().storeKit() : nullptr;
    // The store's own price wins where it has one; otherwise the table's is used, or 0 if the
    // currency is not listed.
    return store ? store->getPrice(productId).value_or(price) : price;
}

} // namespace moru::gProtuctTool
