/// The distribution channels and the store products that they sell for money.
#pragma once

#include "data/item.h"
#include "tool/cfg_tool.h"

namespace moru {

/// The key of this build's row in cfg_channel.
inline std::string VekGetChannelID()
{
    return "internal";
}

struct ChannelRow {
    /// Also the name of the price column of cfg_ios_iap.
    std::string currency;
    std::string symbol;
    std::optional<std::string> payType;
    /// Keys of cfg_market: the diamond packs, and the passes (0 in cfg_channel_2).
    int market = 0;
    int senior = 0;
    std::string language;
    std::string region;
    int loginType = 0;
    int sharePlatform = 0;

    static ChannelRow read(const JsonView& json);
};

/// By channel id.
struct cfg_channel : CfgMap<std::string, ChannelRow> {
    static constexpr std::string_view name = "channel";
};

struct cfg_channel_2 : CfgMap<std::string, ChannelRow> {
    static constexpr std::string_view name = "channel_2";
};

/// The row of this build's channel.
const ChannelRow& currentChannel();

struct ProductRow {
    /// By currency code.
    std::map<std::string, double, std::less<>> prices;
    int buy_type = 0;
    /// The order of the products.
    int level = 0;
    /// Empty for a bundle, whose goods depend on the offer.
    ItemList product;
    /// The diamonds of a diamond pack.
    int coins = 0;
    std::string product_name;

    std::optional<double> price(std::string_view currency) const;

    static ProductRow read(const JsonView& json);
};

/// By store product id.
struct cfg_ios_iap : CfgMap<std::string, ProductRow> {
    static constexpr std::string_view name = "ios_iap";
};

struct MarketRow {
    std::vector<std::string> product_id;

    static MarketRow read(const JsonView& json);
};

/// By market id.
struct cfg_market : CfgMap<int, MarketRow> {
    static constexpr std::string_view name = "market";
};

struct LimitDiscountProductRow {
    /// From store product id to the type of the bundles that it sells.
    std::map<std::string, int> product;

    static LimitDiscountProductRow read(const JsonView& json);
};

/// By channel id.
struct cfg_sec_limit_discount_shop_product : CfgMap<std::string, LimitDiscountProductRow> {
    static constexpr std::string_view name = "sec_limit_discount_shop_product";

    /// The store product that sells bundles of that type in this build's channel.
    std::optional<std::string> productOf(int type) const;
};

} // namespace moru
