/*
 * Turns an item key into the pictures and texts that draw it. A key that can't be shown gives an
 * empty description, and HONOR has a fixed one. Other keys start from their catalogue row; gold
 * and diamonds with an amount then take a heap picture and return early, while the rest get
 * pictures by quality.
 */
#include "ui/tool/item_tool.h"

#include "module/moru/moru_util.h"
#include "tool/language.h"
#include "tool/logger.h"
#include "ui/tool/res_bg_tool.h"

namespace moru::gItemTool {
namespace {

using namespace gResBgTool;

/// The largest amount of each heap but the last.
constexpr std::array goldHeaps{100, 1000, 10000};
// Five limits make six heaps, so the diamond pictures are numbered from 1 to 6.
constexpr std::array diamondHeaps{80, 500, 1200, 2500, 6500};

// One icon for each of the four gold heaps; the two smallest share a picture.
constexpr ByQuality goldIcons{
    {"sprite/icon_coin3.png", "sprite/icon_coin3.png", "sprite/icon_coin4.png", "sprite/icon_coin5.png"}};
constexpr int diamondQuality = 2;

/// Counts from 1.
int heapOf(int amount, std::span<const int> heaps)
{
    // A limit belongs to its own heap: 100 gold gives heap 1, 101 gives 2, and 10001 lies past the
    // last limit and gives 4.
    return static_cast<int>(std::ranges::lower_bound(heaps, amount) - heaps.begin()) + 1;
}

} // namespace

ItemInfo getItemInfoDetail(std::string_view key, int amount, bool asRateBall)
{
    const auto& catalogue = loadCfg<cfg_reward_id_key>();
    if (!catalogue.canShow(key)) {
        gLogger::info(T("亲!你是不是还没有配置这个物品key:%s在奖励表中。", key));
        return {};
    }
    // Returned before the row is read, with no background and quality 0.
    if (key == item_key::HONOR)
        return {.icon = "sprite/icon_cups.png", .name = T("荣誉")};

    const ItemRow& row = *catalogue.findKey(key);
    // Set only for a moru's key, whose quality comes from the moru itself and not from the row.
    const auto qxType = item_key::moruType(key);
    const int quality = qxType ? moru_util::getMoruQuality(*qxType) : row.quality;
    ItemInfo info{.icon = row.icon, .name = row.name, .quality = quality};

    if (amount > 0 && key == item_key::GOLD) {
        const int heap = heapOf(amount, goldHeaps);
        info.icon = goldIcons[heap];
        // The heap number serves as a quality here, so a larger heap of gold has a finer
        // background.
        info.bg = itemBgRes[heap];
        return info;
    }
    if (amount > 0 && key == item_key::DIAMOND) {
        info.icon = T("sprite/img_diamond_%d.png", heapOf(amount, diamondHeaps));
        info.bg = itemBgRes[diamondQuality];
        return info;
    }

    // The lists clamp their index, so quality 0 takes the pictures of quality 1, while
    // `info.quality` keeps the 0.
    info.qualityRes = itemBgRes[quality];
    info.bgAdornRes = itemBgAdornRes[quality];
    info.bg = row.bg;
    info.iconFrame = row.iconFrame;
    if (qxType || item_key::isRandomMoru(key) || asRateBall)
        info.icon = itemSmallMoruQualityRes[quality];
    if (asRateBall)
        info.name = itemRateBallName[quality];
    return info;
}

} // namespace moru::gItemTool
