/// A moru type as a card of the player's collection.
#pragma once

#include "data/cfg_moru.h"

namespace moru {

/// A plain value: a screen that outlasts an update of the collection keeps the type and asks the store again.
struct MoruClass {
    int qxType = 1;
    int level = 1;
    /// The spare cards held toward the next level.
    int num = 0;
    bool isCollected = false;

    const MoruRow& cfgInfo() const;
    int maxLv() const;
    /// The price of the next level; nothing at the top level and below the quality's first level.
    std::optional<int> costGold() const;
    std::optional<int> costQXNum() const;
    /// The crit-damage bonus of a card of this type at any level, 0 where there is none.
    int critDamageData(int atLevel) const;
    int critDamage() const { return critDamageData(level); }

    /// Asks the server for the next level, or tells the player what is lacking.
    void onUpLevel() const;
    static void popNextView(std::string_view word);
};

} // namespace moru
