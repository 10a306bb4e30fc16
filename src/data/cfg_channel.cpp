#include "data/cfg_channel.h"

#include "tool/language.h"

#include <algorithm>

namespace moru {
namespace {

bool isCurrencyCode(std::string_view column)
{
    return std::ranges::all_of(column, [](char letter) { return letter >= 'A' && letter <= 'Z'; });
}

} // namespace

ChannelRow ChannelRow::read(const JsonView& json)
{
    return {.currency = json.get<std::string>("currency"),
            .symbol = T(json.get<std::string>("symbol")),
            .payType = json.getOptional<std::string>("payType"),
            .market = json.get<int>("market"),
            .senior = json.getOr("senior", 0),
            .language = json.get<std::string>("language"),
            .region = json.get<std::string>("region"),
            .loginType = json.get<int>("loginType"),
            .sharePlatform = json.get<int>("sharePlatform")};
}

const ChannelRow& currentChannel()
{
    return loadCfg<cfg_channel>().at(VekGetChannelID());
}

std::optional<double> ProductRow::price(std::string_view currency) const
{
    const auto column = prices.find(currency);
    return column == prices.end() ? std::nullopt : std::optional(column->second);
}

ProductRow ProductRow::read(const JsonView& json)
{
    ProductRow row{.buy_type = json.get<int>("buy_type"),
                   .level = json.get<int>("level"),
                   .product = readItems(json.find("product")),
                   .coins = json.getOr("coins", 0),
                   .product_name = T(json.get<std::string>("product_name"))};
    for (const JsonMember& column : json.members())
        if (isCurrencyCode(column.key))
            row.prices.emplace(column.key, column.value.as<double>());
    return row;
}

MarketRow MarketRow::read(const JsonView& json)
{
    return {.product_id = json.get<std::vector<std::string>>("product_id")};
}

LimitDiscountProductRow LimitDiscountProductRow::read(const JsonView& json)
{
    return {.product = json.get<std::map<std::string, int>>("product")};
}

std::optional<std::string> cfg_sec_limit_discount_shop_product::productOf(int type) const
{
    if (const LimitDiscountProductRow* channel = find(VekGetChannelID()))
        for (const auto& [productId, soldType] : channel->product)
            if (soldType == type)
                return productId;
    return std::nullopt;
}

} // namespace moru
