/*
 * Reads the rows of the shop tables into structs. A daily offer's reward and a box's cost are
 * objects with exactly one item, while a discount bundle carries a whole list. Integer flags that
 * a row may omit count as set only when they are 1.
 */
#include "data/cfg_shop.h"

#include "tool/language.h"

namespace moru {

ShopSectionRow ShopSectionRow::read(const JsonView& json)
{
    return {.rank = json.get<int>("rank")};
}

ShopMarketRow ShopMarketRow::read(const JsonView& json)
{
    // The bounds are the type constants themselves, so a new type above BOX needs a wider range
    // here.
    return {.type = json["type"].asInt(GOLD_PACK, BOX),
            .rewardType = json.get<std::string>("rewardType"),
            .rewardAmount = json.get<int>("rewardAmount"),
            .costType = json.get<std::string>("costType"),
            .costAmount = json.get<int>("costAmount"),
            .isBig = json.getOr("isBig", 0) == 1};
}

DailySpecialRow DailySpecialRow::read(const JsonView& json)
{
    // An offer without showLevel gets 0 and so sorts before those with a positive one.
    return {.costType = json.get<std::string>("costType"),
            .costNum = json.get<int>("costNum"),
            .reward = json.get<ItemAmount>("reward"),
            .showLevel = json.getOr("showLevel", 0)};
}

LimitDiscountRow LimitDiscountRow::read(const JsonView& json)
{
    // The percent is what remains to be paid: 30 means 30 percent of the former price. The JSON
    // key has the same spelling as the member, so renaming one means renaming both.
    return {.type = json.get<int>("type"),
            .dicount = json["dicount"].asInt(1, 100),
            .multiple = json.get<int>("multiple"),
            .limitDiscountName = T(json.get<std::string>("limitDiscountName")),
            .rewardList = json.get<ItemList>("rewardList")};
}

BoxShopRow BoxShopRow::read(const JsonView& json)
{
    return {.shopKey = json.get<std::string>("shopKey"),
            .shopNum = json.get<int>("shopNum"),
            .cost = json.get<ItemAmount>("cost"),
            .isBig = json.getOr("isBig", 0) == 1,
            .isShowBig = json.getOr("isShowBig", 0) == 1};
}

} // namespace moru
