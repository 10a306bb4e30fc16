/// The shop's tables: the order of its sections, its fixed-price goods and the pools that offers are drawn from.
#pragma once

#include "data/item.h"
#include "tool/cfg_tool.h"

namespace moru {

struct ShopSectionRow {
    /// The section's place in the shop, smaller first.
    int rank = 0;

    static ShopSectionRow read(const JsonView& json);
};

/// By section id.
struct cfg_page_shop_overview : CfgList<ShopSectionRow> {
    static constexpr std::string_view name = "page_shop_overview";
};

struct ShopMarketRow {
    static constexpr int GOLD_PACK = 1;
    static constexpr int BOX = 2;

    int type = GOLD_PACK;
    std::string rewardType;
    int rewardAmount = 0;
    std::string costType;
    int costAmount = 0;
    bool isBig = false;

    static ShopMarketRow read(const JsonView& json);
};

/// By market item id.
struct cfg_shop_market : CfgMap<int, ShopMarketRow> {
    static constexpr std::string_view name = "shop_market";
};

struct DailySpecialRow {
    /// "free" or a currency's item key.
    std::string costType;
    int costNum = 0;
    ItemAmount reward;
    /// Offers are shown ascending by it.
    int showLevel = 0;

    static DailySpecialRow read(const JsonView& json);
};

/// By offer id.
struct cfg_sec_daily_special_shop : CfgList<DailySpecialRow> {
    static constexpr std::string_view name = "sec_daily_special_shop";
};

struct LimitDiscountRow {
    /// Selects the store product that sells the bundle; see cfg_sec_limit_discount_shop_product.
    int type = 0;
    /// The percent of the former price that the bundle costs.
    int dicount = 100;
    int multiple = 1;
    std::string limitDiscountName;
    /// In display order.
    ItemList rewardList;

    static LimitDiscountRow read(const JsonView& json);
};

/// By bundle id.
struct cfg_sec_limit_discount_shop : CfgList<LimitDiscountRow> {
    static constexpr std::string_view name = "sec_limit_discount_shop";
};

/// No section sells from the four box shop tables: they take their goods from the market and the store products.
struct BoxShopRow {
    std::string shopKey;
    int shopNum = 0;
    ItemAmount cost;
    bool isBig = false;
    bool isShowBig = false;

    static BoxShopRow read(const JsonView& json);
};

struct cfg_sec_diamonds_box_shop : CfgList<BoxShopRow> {
    static constexpr std::string_view name = "sec_diamonds_box_shop";
};

struct cfg_sec_gold_box_shop : CfgList<BoxShopRow> {
    static constexpr std::string_view name = "sec_gold_box_shop";
};

struct cfg_sec_royal_box_shop : CfgList<BoxShopRow> {
    static constexpr std::string_view name = "sec_royal_box_shop";
};

struct cfg_sec_senior_box_shop : CfgList<BoxShopRow> {
    static constexpr std::string_view name = "sec_senior_box_shop";
};

} // namespace moru
