/// The catalogue of events on the bus, each with the arguments that it carries.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <variant>

namespace moru {

template <class... Args>
struct Event {
    int id;
};

/// What a badge shows: a count, or for any text a plain dot.
using BadgeValue = std::variant<int, std::string>;

namespace gEventConst {

/// Carries the side index.
using SideEvent = Event<int>;
/// Carries the phase message's parameter, as JSON text.
using PhaseEvent = Event<std::string_view>;
/// Carries the signed change.
using ChangeEvent = Event<int>;

inline constexpr SideEvent BATTLE_PLAYER_HP_CHANGE{1};
inline constexpr SideEvent BATTLE_PLAYER_SP_CHANGE{2};
inline constexpr SideEvent BATTLE_UPGRADE_MORU{3};
inline constexpr Event<> BATTLE_MONSTER_NUM_CHANGE{4};
/// Carries the frame count and the frame of the next round.
inline constexpr Event<int, int> BATTLE_SECOND_HEARTBEAT{5};

inline constexpr PhaseEvent BATTLE_CONNECT{100};
inline constexpr Event<> BATTLE_ROUND_READY{101};
inline constexpr PhaseEvent BATTLE_ROUND_BEGIN{102};
inline constexpr PhaseEvent BATTLE_ROUND_OVER{103};
inline constexpr Event<> BATTLE_ENTER_BOSS_STAGE{104};
inline constexpr Event<> BATTLE_BOSS_READY{105};
inline constexpr PhaseEvent BATTLE_BOSS_BEGIN{106};
inline constexpr Event<> BATTLE_MONSTER_CLEANED{107};
/// Carries the losing side.
inline constexpr SideEvent BATTLE_TRY_OVER{108};
inline constexpr Event<> BATTLE_OVER{109};

/// Carries the seconds spent in the background.
inline constexpr Event<int> EV_ENTER_FOREGROUND{10001};
inline constexpr Event<> EV_REENTER_GAME{10002};
inline constexpr Event<> EV_ENTER_MAIN_SCENE{10003};
inline constexpr Event<> CLOSE_ALL_SECOND_UI{10004};
/// Carries the badge id and its value.
inline constexpr Event<std::string_view, const BadgeValue&> NUMBER_TIPS_CHANGED{10005};

inline constexpr Event<> UPDATE_PROP{10100};
/// Carries "Honor", "Exp", "Gold" or "Diamond" and the signed change.
inline constexpr Event<std::string_view, int> SUB_PROP_ITEM{10101};
inline constexpr Event<> ADD_PROP_ITEM{10102};
inline constexpr Event<> REMOVE_PROP_ITEM{10103};
inline constexpr ChangeEvent SUB_HONOR{10201};
inline constexpr ChangeEvent ADD_HONOR{10202};
inline constexpr ChangeEvent REMOVE_HONOR{10203};
inline constexpr ChangeEvent SUB_GOLD{10301};
inline constexpr ChangeEvent ADD_GOLD{10302};
inline constexpr ChangeEvent REMOVE_GOLD{10303};
inline constexpr ChangeEvent SUB_DIAMOND{10401};
inline constexpr ChangeEvent ADD_DIAMOND{10402};
inline constexpr ChangeEvent REMOVE_DIAMOND{10403};
inline constexpr ChangeEvent SUB_EXP{10501};
inline constexpr ChangeEvent ADD_EXP{10502};
inline constexpr ChangeEvent REMOVE_EXP{10503};

inline constexpr Event<> MISSION_UPDATE{11001};
/// Carries the store product id.
inline constexpr Event<std::string_view> PAY_SENT{12001};

/// A background patch has finished a file (false) or has ended (true).
inline constexpr Event<bool> UPDATE_PATCH_BACK{13001};

consteval bool haveDistinctIds(auto... events)
{
    const std::array ids{events.id...};
    for (std::size_t i = 0; i < ids.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (ids[i] == ids[j])
                return false;
    return true;
}

static_assert(haveDistinctIds(BATTLE_PLAYER_HP_CHANGE, BATTLE_PLAYER_SP_CHANGE, BATTLE_UPGRADE_MORU,
                              BATTLE_MONSTER_NUM_CHANGE, BATTLE_SECOND_HEARTBEAT, BATTLE_CONNECT, BATTLE_ROUND_READY,
                              BATTLE_ROUND_BEGIN, BATTLE_ROUND_OVER, BATTLE_ENTER_BOSS_STAGE, BATTLE_BOSS_READY,
                              BATTLE_BOSS_BEGIN, BATTLE_MONSTER_CLEANED, BATTLE_TRY_OVER, BATTLE_OVER,
                              EV_ENTER_FOREGROUND, EV_REENTER_GAME, EV_ENTER_MAIN_SCENE, CLOSE_ALL_SECOND_UI,
                              NUMBER_TIPS_CHANGED, UPDATE_PROP, SUB_PROP_ITEM, ADD_PROP_ITEM, REMOVE_PROP_ITEM,
                              SUB_HONOR, ADD_HONOR, REMOVE_HONOR, SUB_GOLD, ADD_GOLD, REMOVE_GOLD, SUB_DIAMOND,
                              ADD_DIAMOND, REMOVE_DIAMOND, SUB_EXP, ADD_EXP, REMOVE_EXP, MISSION_UPDATE, PAY_SENT,
                              UPDATE_PATCH_BACK),
              "Your_add_one_existed_value_in_table_Please_check");

} // namespace gEventConst
} // namespace moru
