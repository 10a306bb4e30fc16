/// The tables of a player's progress: levels, the honour track, missions, arena rewards and co-operative limits.
#pragma once

#include "data/item.h"
#include "tool/cfg_tool.h"

namespace moru {

struct LevelExpRow {
    /// The total experience at which the level is reached.
    int exp = 0;

    static LevelExpRow read(const JsonView& json);
};

/// By player level.
struct cfg_level_exp : CfgList<LevelExpRow> {
    static constexpr std::string_view name = "level_exp";

    /// 0 for a level without a row.
    int threshold(int level) const;
    /// The level of a total experience.
    int reached(int exp) const;
};

struct HonorTokenRow {
    int honor = 0;
    ItemAmount freeReward;
    /// For holders of the royal pass.
    ItemAmount vipReward;

    static HonorTokenRow read(const JsonView& json);
};

/// By milestone id.
struct cfg_honor_token : CfgList<HonorTokenRow> {
    static constexpr std::string_view name = "honor_token";

    /// 0 for an id without a row, so that id 0 is the start of the track.
    int threshold(int id) const;
    /// How many milestones that much honour reaches.
    int reached(int honor) const;
};

struct MissionRow {
    struct ExtraData {
        /// The target. A row may give it as `grade`, `gold`, `food` or `gem` instead.
        int amount = 1;
        /// The battle type that counts; any when absent.
        std::optional<int> type;
        /// The box whose opening counts.
        std::optional<std::string> key;

        static ExtraData read(const JsonView& json);
    };

    int type = 0;
    std::string description;
    ExtraData extraData;
    ItemList reward;

    static MissionRow read(const JsonView& json);
};

/// By mission id.
struct cfg_mission : CfgMap<std::string, MissionRow> {
    static constexpr std::string_view name = "mission";
};

struct ArenaWinRewardRow {
    ItemAmount reward;

    static ArenaWinRewardRow read(const JsonView& json);
};

/// By number of wins.
struct cfg_arena_win_reward : CfgList<ArenaWinRewardRow> {
    static constexpr std::string_view name = "arena_win_reward";
};

struct CooperationMiscRow {
    /// The cards that fill the co-operative box.
    int boxNeedNum = 0;
    /// Plays a day without and with the co-operative pass.
    int free = 0;
    int vipFree = 0;

    static CooperationMiscRow read(const JsonView& json);
};

/// One row.
struct cfg_cooperation_misc : CfgList<CooperationMiscRow> {
    static constexpr std::string_view name = "cooperation_misc";
};

} // namespace moru
