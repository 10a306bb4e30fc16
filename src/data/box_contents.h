/// The item tool's view of a box: its contents as the lists that the box detail shows.
#pragma once

#include "data/cfg_item.h"

namespace moru {

struct BoxEntry {
    enum class Kind { Normal, RandomOne, Rate, Section };

    Kind kind = Kind::Normal;
    std::string key;
    /// Every kind but Section.
    int num = 0;
    /// A currency that is always given.
    bool isBig = false;
    /// The chance in whole percent.
    int percent = 100;
    /// Section only.
    int minNum = 0;
    int maxNum = 0;

    bool operator==(const BoxEntry&) const = default;
};

struct BoxContents {
    std::vector<BoxEntry> currency;
    /// The other certain items and the first entry of each list below: cards by type, then the rest by quality.
    std::vector<BoxEntry> main;
    std::vector<BoxEntry> randomOne;
    std::vector<BoxEntry> rate;
    std::vector<BoxEntry> section;

    /// The list of a chance kind; null for Normal.
    const std::vector<BoxEntry>* ofKind(BoxEntry::Kind kind) const
    {
        switch (kind) {
        case BoxEntry::Kind::RandomOne:
            return &randomOne;
        case BoxEntry::Kind::Rate:
            return &rate;
        case BoxEntry::Kind::Section:
            return &section;
        case BoxEntry::Kind::Normal:
            break;
        }
        return nullptr;
    }
};

namespace gItemTool {

// A key without a record gives empty lists.
const ItemList& getItemContainNomalReward(std::string_view boxKey);
const ItemList& getItemContainRandomOneReward(std::string_view boxKey);
const std::vector<BoxRate>& getItemContainRateReward(std::string_view boxKey);
const std::vector<BoxSection>& getItemContainSectionReward(std::string_view boxKey);
BoxContents getItemContainAllReward(std::string_view boxKey);

} // namespace gItemTool
} // namespace moru
