/// The item catalogue and what each box holds.
#pragma once

#include "data/item.h"
#include "tool/cfg_tool.h"

namespace moru {

struct ItemRow {
    std::string key;
    /// Empty for an item without a picture.
    std::string icon;
    /// Not the quality of a moru card, which is that of its type in cfg_moru.
    int quality = 1;
    std::string name;
    /// Empty in every shipped row.
    std::string bg;
    std::string iconFrame;

    static ItemRow read(const JsonView& json);
};

/// The row index numbers an item on the wire, so rows are only ever appended.
struct cfg_reward_id_key : CfgList<ItemRow> {
    static constexpr std::string_view name = "reward_id_key";

    const ItemRow* findKey(std::string_view key) const;
    std::optional<int> indexOf(std::string_view key) const;
    /// Whether a tile can show the item: it has a row, or it is honour, which has no row and a picture of its own.
    bool canShow(std::string_view key) const;
};

/// Chances in a box are counted in this many parts.
inline constexpr int BOX_CHANCE_SCALE = 10000;

struct BoxRate {
    int weight = 0;
    ItemAmount item;

    static BoxRate read(const JsonView& json);
};

struct BoxSection {
    std::string key;
    int chance = 0;
    int minNum = 0;
    int maxNum = 0;
};

/// A part that a box lacks is empty.
struct BoxRow {
    /// Always given.
    ItemList normal;
    /// Exactly one is given, each equally likely.
    ItemList randomOne;
    /// At most one is given, by weight.
    std::vector<BoxRate> rate;
    /// Each is given by its own chance, in a varying count.
    std::vector<BoxSection> section;

    static BoxRow read(const JsonView& json);
};

struct cfg_reward_key_content : CfgMap<std::string, BoxRow> {
    static constexpr std::string_view name = "reward_key_content";
};

} // namespace moru
