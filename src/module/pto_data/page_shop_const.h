/// The sections of the shop page.
#pragma once

namespace moru {

/// The values are the rows of cfg_page_shop_overview.
enum class ShopSectionId {
    SEC_LIMIT_DISCOUNT_SHOP = 1,
    SEC_DAILY_SPECIAL_PRICE_SHOP = 2,
    SEC_ROYAL_BOX_SHOP = 3,
    SEC_GOLD_BOX_SHOP = 4,
    SEC_SENIOR_BOX_SHOP = 5,
    SEC_DIAMONDS_BOX_SHOP = 6,
    SEC_SHOP_BOTTOM = 7,
};

} // namespace moru
