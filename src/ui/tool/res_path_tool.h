/// Where resources live.
#pragma once

#include "tool/language.h"

#include <algorithm>

namespace moru::gResPathTool {

// The folders end in a slash because createUIByCsb joins folder and name with nothing between
// them.
inline constexpr std::string_view csb_battle_scene_ui = "csb/battle_scene/";
inline constexpr std::string_view csb_main_scene_ui = "csb/main_scene/";
inline constexpr std::string_view csb_item = "csb/item/";
inline constexpr std::string_view view_node = "csb/view_node/";
inline constexpr std::string_view csb_main_scene_page_shop_ui = "csb/main_scene/page_shop/";
inline constexpr std::string_view csb_main_scene_page_ball_ui = "csb/main_scene/page_ball/";
inline constexpr std::string_view csb_main_scene_page_event_ui = "csb/main_scene/page_event/";

namespace BG_RES {
// Whole paths with their extension, unlike the folders above.
inline constexpr std::string_view ARENA_BATTLE = "bg/arena_loading_bg.png";
inline constexpr std::string_view CO_BATTLE = "bg/co_loading_bg.png";
inline constexpr std::string_view LOGIN = "bg/login_bg.png";
inline constexpr std::string_view MAIN_SCENE = "bg/main_scene_bg.png";
inline constexpr std::string_view PVP_BATTLE = "bg/pvp_loading_bg.png";
} // namespace BG_RES

// The name goes in without folder or extension, as in the next function.
inline std::string getPrefabPath(std::string_view name)
{
    return T("csb/prefab/%s.csb", name);
}

inline std::string getParticalPath(std::string_view name)
{
    return T("particle/%s.plist", name);
}

/// The levels beyond the last icon share it.
constexpr int LAST_LEVEL_ICON = 20;

// Level 0 or below gives "sprite/icon_lv/1.png", and level 25 gives "sprite/icon_lv/20.png".
inline std::string getLevelIconRes(int level)
{
    return T("sprite/icon_lv/%d.png", std::clamp(level, 1, LAST_LEVEL_ICON));
}

// The skin is the second argument but comes first in the path: "hp" with skin 2 gives
// "battle_ui/skin_2/hp.png".
inline std::string getBattleSkinRes(std::string_view name, int skin)
{
    return T("battle_ui/skin_%s/%s.png", skin, name);
}

} // namespace moru::gResPathTool
