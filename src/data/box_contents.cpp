#include "data/box_contents.h"

#include <algorithm>

namespace moru::gItemTool {
namespace {

using Kind = BoxEntry::Kind;

const BoxRow& rowOf(std::string_view boxKey)
{
    static const BoxRow empty;
    const BoxRow* row = loadCfg<cfg_reward_key_content>().find(boxKey);
    return row ? *row : empty;
}

int toPercent(int chance)
{
    return chance * 100 / BOX_CHANCE_SCALE;
}

std::pair<int, int> displayOrder(const BoxEntry& entry)
{
    if (const auto qxType = item_key::moruType(entry.key))
        return {0, *qxType};
    const ItemRow* item = loadCfg<cfg_reward_id_key>().findKey(entry.key);
    return {1, item ? item->quality : 0};
}

} // namespace

const ItemList& getItemContainNomalReward(std::string_view boxKey)
{
    return rowOf(boxKey).normal;
}

const ItemList& getItemContainRandomOneReward(std::string_view boxKey)
{
    return rowOf(boxKey).randomOne;
}

const std::vector<BoxRate>& getItemContainRateReward(std::string_view boxKey)
{
    return rowOf(boxKey).rate;
}

const std::vector<BoxSection>& getItemContainSectionReward(std::string_view boxKey)
{
    return rowOf(boxKey).section;
}

BoxContents getItemContainAllReward(std::string_view boxKey)
{
    const BoxRow& box = rowOf(boxKey);
    BoxContents lists;
    for (const ItemAmount& item : box.normal) {
        const bool isBig = item_key::isCurrency(item.key);
        (isBig ? lists.currency : lists.main).push_back({.key = item.key, .num = item.num, .isBig = isBig});
    }
    for (const ItemAmount& item : box.randomOne) {
        const int percent = 100 / static_cast<int>(box.randomOne.size());
        lists.randomOne.push_back({.kind = Kind::RandomOne, .key = item.key, .num = item.num, .percent = percent});
    }
    for (const auto& [weight, item] : box.rate)
        lists.rate.push_back({.kind = Kind::Rate, .key = item.key, .num = item.num, .percent = toPercent(weight)});
    for (const BoxSection& range : box.section) {
        const int percent = toPercent(range.chance);
        lists.section.push_back({.kind = Kind::Section,
                                 .key = range.key,
                                 .percent = percent,
                                 .minNum = percent < 100 ? 0 : range.minNum,
                                 .maxNum = range.maxNum});
    }

    for (const auto* chances : {&lists.randomOne, &lists.rate, &lists.section})
        if (!chances->empty())
            lists.main.push_back(chances->front());
    std::ranges::stable_sort(lists.main, {}, displayOrder);
    return lists;
}

} // namespace moru::gItemTool
