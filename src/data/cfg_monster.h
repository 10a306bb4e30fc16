/// The monsters: their kinds, their HP per duel round and co-operative wave, and the bosses' skills.
#pragma once

#include "tool/cfg_tool.h"

namespace moru {

struct MonsterRow {
    std::string name;
    double speed = 0; ///< Road units per second.
    int spValue = 0;  ///< SP for the player when the monster ends.
    int damage = 0;   ///< Lives it takes at the road's end.
    double defense = 0;
    /// Seconds, for the kinds that a duel round schedules; 0 for the others.
    int bornInterval = 0;
    int firstBornTime = 0;

    static MonsterRow read(const JsonView& json);
};

/// By monster type.
struct cfg_monster : CfgMap<int, MonsterRow> {
    static constexpr std::string_view name = "monster";
};

struct MonsterHpRow {
    double baseHp = 0;
    double extraHp = 0; ///< Added per growth step.

    /// Co-operative waves only: the wave brings an elite and a ninja.
    bool isSpecial = false;
    /// Co-operative boss waves only: the boss's HP per mille of a normal monster's.
    std::optional<double> bossRate;

    static MonsterHpRow read(const JsonView& json);
};

/// By duel round.
struct cfg_monster_hp : CfgList<MonsterHpRow> {
    static constexpr std::string_view name = "monster_hp";
};

/// By co-operative wave.
struct cfg_co_monster_hp : CfgList<MonsterHpRow> {
    static constexpr std::string_view name = "co_monster_hp";
};

struct BossSkillRow {
    std::string name;
    int interval = 0;                     ///< Logic frames.
    std::vector<std::string> selfEffect;  ///< Played on the boss; entry 0 belongs to step 1.
    std::vector<std::string> skillEffect; ///< Played at the road's start.

    static BossSkillRow read(const JsonView& json);
};

/// By boss type.
struct cfg_boss_skill : CfgMap<int, BossSkillRow> {
    static constexpr std::string_view name = "boss_skill";
};

} // namespace moru
