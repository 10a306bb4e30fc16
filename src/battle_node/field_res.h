/// The pictures and effects that the field names itself, as opposed to those that the tables name.
#pragma once

#include "battle_logic/monster_const.h"

#include <array>
#include <string_view>

namespace moru::field_res {

// Picture paths are relative to the packaged root. `preloadBattleField` loads whole folders, so a
// picture in a folder that PICTURE_FOLDERS lacks would not be preloaded.
inline constexpr std::string_view BULLET = "bullet/2.png";
inline constexpr std::string_view BULLET_LIGHT = "bullet/light.png";
inline constexpr std::string_view GLOW = "effect/glow.png";
inline constexpr std::string_view AFTERIMAGE = "bullet/zdtx_25.png";
inline constexpr std::string_view BOSS_STRIKE = "sprite_frame/bosstx_8zd.png";
inline constexpr std::string_view SLOWED_MARK = "status/atk_speed_down.png";
// The same picture as the second entry of STATUS_MARKS.
inline constexpr std::string_view LOCK_MARK = "status/imprison.png";

// These two go to `gEffectTool` by name, not through the layouts of EFFECTS, and are preloaded one
// by one.
inline constexpr std::string_view BULLET_BOOM = "bullet_boom";
inline constexpr std::string_view BOSS_STRIKE_PARTICLE = "bosstx_8zd1p";

struct StatusMark {
    std::string_view picture;
    // Among the children of the monster's `_showNode`: 10 to 80 lies over the body at 1 and under
    // the hit effect at 100.
    int zOrder;
};

/// By StatusKind.
inline constexpr std::array<StatusMark, STATUS_KIND_COUNT> STATUS_MARKS{{
    {"status/frozen.png", 10},
    {"status/imprison.png", 20},
    {"status/poison.png", 30},
    {"status/break_up.png", 40},
    {"status/radiative.png", 50},
    {"status/absorb.png", 60},
    {"status/snow_storm.png", 80},
}};

// Names of effect layouts, without folder or extension, as `CsbEffectManager` takes them.
inline constexpr std::string_view MORU_ENTER = "zhtx_1";
inline constexpr std::string_view MORU_UPGRADE = "sjtx_1";
inline constexpr std::string_view TYPE_22_HIT = "zdtx_13";
inline constexpr std::string_view SHELL = "zdtx_16";
inline constexpr std::string_view BOMB = "zdtx_31_small";
inline constexpr std::string_view SPECIAL_BOMB = "zdtx_31";
inline constexpr std::string_view SP_MONSTER_ENTER = "zhvq_antx_28";
inline constexpr std::string_view CO_SP_MONSTER_ENTER = "zhvq_ltx_28";
inline constexpr std::string_view BOSS_STRIKE_AIM = "bosstx_8choose";
inline constexpr std::string_view BOSS_STRIKE_HIT = "bosstx_8bomb";
inline constexpr std::string_view STAR_STRIKE = "tx_vq24_zd";
inline constexpr std::string_view STAR_STRIKE_AIM = "tx_vq24_choose";
inline constexpr std::string_view STAR_STRIKE_HIT = "tx_vq24_attack";

// What `preloadBattleField` builds once in advance. A layout added above but not here would be
// parsed at its first use, during the match.
inline constexpr std::array EFFECTS{
    MORU_ENTER,   MORU_UPGRADE,     TYPE_22_HIT,         SHELL,           BOMB,
    SPECIAL_BOMB, SP_MONSTER_ENTER, CO_SP_MONSTER_ENTER, BOSS_STRIKE_AIM, BOSS_STRIKE_HIT,
    STAR_STRIKE,  STAR_STRIKE_AIM,  STAR_STRIKE_HIT};

} // namespace moru::field_res
