/// Item keys, the one key space of rewards, costs, box contents and offers, and an amount of one item.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace moru {

class JsonView;

namespace item_key {

inline constexpr const char* GOLD = "gold";
inline constexpr const char* DIAMOND = "diamond";
/// Only ever a requirement or a price: it has no catalogue row.
inline constexpr const char* HONOR = "honor";
inline constexpr const char* ROYAL_TOKEN = "royal_token";
inline constexpr const char* TEAM_TOKEN = "team_token";

bool isCurrency(std::string_view key);
/// A card of one of the moru types; "QX0099" is none.
bool isMoru(std::string_view key);
bool isRandomMoru(std::string_view key);
bool isBoxReward(std::string_view key);

/// "QX0007" gives 7; nothing for a key that is no moru card, such as one of a type that does not exist.
std::optional<int> moruType(std::string_view key);
/// 7 gives "QX0007".
std::string ofMoru(int qxType);

} // namespace item_key

struct ItemAmount {
    std::string key;
    int num = 0;

    bool operator==(const ItemAmount&) const = default;

    /// Reads an object with exactly one entry, {"gold": 100}.
    static ItemAmount read(const JsonView& json);
};

using ItemList = std::vector<ItemAmount>;

/// Reads an object from item key to amount, in key order. An absent one gives an empty list.
ItemList readItems(const std::optional<JsonView>& json);

/// 0 for an item that the list lacks.
int amountOf(const ItemList& items, std::string_view key);

} // namespace moru
