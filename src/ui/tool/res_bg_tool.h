/// The pictures and names that depend on a quality, from 1 to 4.
#pragma once

#include "data/cfg_moru.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace moru::gResBgTool {

/// Texts numbered from 1. A number outside the list gives the nearest entry.
template <int Size>
struct NumberedTexts {
    std::array<std::string_view, Size> texts;

    constexpr std::string_view operator[](int number) const { return texts[std::clamp(number, 1, Size) - 1]; }
};

using ByQuality = NumberedTexts<4>;

inline constexpr ByQuality itemBgRes{{"sprite/item_quality_bg_lv1.png", "sprite/item_quality_bg_lv3.png",
                                      "sprite/item_quality_bg_lv4.png", "sprite/item_quality_bg_lv5.png"}};
inline constexpr ByQuality itemBgAdornRes{
    {"sprite/item_quality_bg_adorn_lv1.png", "sprite/item_quality_bg_adorn_lv3.png",
     "sprite/item_quality_bg_adorn_lv4.png", "sprite/item_quality_bg_adorn_lv5.png"}};
inline constexpr ByQuality itemMoruBg{{"sprite/page_ball/ball_bg1.png", "sprite/page_ball/ball_bg2.png",
                                       "sprite/page_ball/ball_bg3.png", "sprite/page_ball/ball_bg4.png"}};
inline constexpr ByQuality itemMoruArrowBg{{"sprite/page_ball/ball_arrow1.png", "sprite/page_ball/ball_arrow2.png",
                                            "sprite/page_ball/ball_arrow3.png", "sprite/page_ball/ball_arrow4.png"}};
inline constexpr ByQuality itemMoruProgressBg{
    {"sprite/page_ball/ball_progress1.png", "sprite/page_ball/ball_progress2.png",
     "sprite/page_ball/ball_progress3.png", "sprite/page_ball/ball_progress4.png"}};
inline constexpr ByQuality itemMoruQualityName{{"普通", "稀有", "史诗", "传说"}};
inline constexpr ByQuality itemSmallMoruQualityRes{
    {"sprite/img_small_ball_quality_1.png", "sprite/img_small_ball_quality_2.png",
     "sprite/img_small_ball_quality_3.png", "sprite/img_small_ball_quality_4.png"}};
inline constexpr ByQuality itemRateBallName{{"普通摩露", "稀有摩露", "史诗摩露", "传说摩露"}};

/// By a moru's kind, from 1 to 7.
inline constexpr NumberedTexts<7> ballInformationItemTypeName{
    {"魔法", "物理", "异常状态", "变换", "召唤", "加成", "合成"}};

/// The name of a moru's target rule; a moru that aims at nothing has none.
constexpr std::string_view ballInformationItemTarget(TargetType target)
{
    switch (target) {
    case TargetType::First:
        return "前边";
    case TargetType::MaxHp:
        return "最大血量";
    case TargetType::Random:
        return "随机";
    case TargetType::None:
        break;
    }
    return {};
}

} // namespace moru::gResBgTool
