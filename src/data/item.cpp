/*
 * Sorts item keys into kinds by name or prefix, converts between card keys and moru type numbers,
 * and reads amounts from JSON objects. The strict parser is moruType, and isMoru merely asks
 * whether it finds a type. Single amounts are read through readItems, so they share the format of
 * lists.
 */
#include "data/item.h"

#include "data/cfg_moru.h"
#include "tool/json_view.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

namespace moru {

namespace item_key {

bool isCurrency(std::string_view key)
{
    return key == GOLD || key == DIAMOND;
}

bool isMoru(std::string_view key)
{
    return moruType(key).has_value();
}

bool isRandomMoru(std::string_view key)
{
    return key.starts_with("QXRAN");
}

bool isBoxReward(std::string_view key)
{
    return key.starts_with("box");
}

std::optional<int> moruType(std::string_view key)
{
    if (!key.starts_with("QX") || isRandomMoru(key))
        return std::nullopt;
    int qxType = 0;
    const char* end = key.data() + key.size();
    const auto parsed = std::from_chars(key.data() + 2, end, qxType);
    // The whole rest of the key must be a number in range: "QX0007a" stops before the end,
    // "QX0045" exceeds the 44 types, and "QX" alone has no digits.
    const bool isKnown = parsed.ec == std::errc{} && parsed.ptr == end && qxType >= 1 && qxType <= MORU_TYPE_COUNT;
    return isKnown ? std::optional(qxType) : std::nullopt;
}

std::string ofMoru(int qxType)
{
    return fmt::format("QX{:04}", qxType);
}

} // namespace item_key

ItemAmount ItemAmount::read(const JsonView& json)
{
    ItemList items = readItems(json);
    // Must come before front(), which needs an element; an empty object is refused just like one
    // with two items.
    if (items.size() != 1)
        json.fail("expected exactly one item");
    return std::move(items.front());
}

ItemList readItems(const std::optional<JsonView>& json)
{
    ItemList items;
    if (json)
        for (const JsonMember& member : json->members())
            items.push_back({std::string(member.key), member.value.as<int>()});
    return items;
}

int amountOf(const ItemList& items, std::string_view key)
{
    // The first match decides; amounts of a repeated key are not added up.
    const auto item = std::ranges::find(items, key, &ItemAmount::key);
    return item == items.end() ? 0 : item->num;
}

} // namespace moru
