/// How to draw an item key: its icon, its name and the pictures of its quality.
#pragma once

#include "data/box_contents.h"

namespace moru {

/// What an item lacks is empty, and a sprite that is given an empty path shows nothing.
struct ItemInfo {
    std::string icon{};
    std::string name{};
    std::string qualityRes{};
    std::string bgAdornRes{};
    std::string bg{};
    std::string iconFrame{};
    /// From 1 to 4; 0 for none.
    int quality = 0;
};

namespace gItemTool {

/// With an amount, gold and diamonds show a heap of that size. `asRateBall` shows any key as an unknown moru of its
/// quality. A key that the catalogue lacks is logged and has an empty description.
ItemInfo getItemInfoDetail(std::string_view key, int amount = 0, bool asRateBall = false);

inline ItemInfo getItemInfo(std::string_view key, int amount = 0, bool asRateBall = false)
{
    return getItemInfoDetail(key, amount, asRateBall);
}

} // namespace gItemTool
} // namespace moru
