/// The four bosses: monsters that use a skill on the board whose road they walk.
#pragma once

#include "battle_logic/battle_obj/monster_obj.h"

#include <optional>

namespace moru {

class BossObj : public MonsterObj {
public:
    BossObj(PlayerObj& board, MONSTER_TYPE type, int id);

protected:
    /// Runs after every step, also after the one in which the boss ended.
    virtual void updateSkill() = 0;
    void onUseSkill(int step) const;

    int _skillInterval;

private:
    void updatePerFrame() final;
};

/// Gives every moru a random deck type.
class BossObj1 final : public BossObj {
public:
    using BossObj::BossObj;

private:
    void updateSkill() override;
};

/// In turn removes a moru, clears the road of traps and heals itself.
class BossObj2 final : public BossObj {
public:
    using BossObj::BossObj;

private:
    void updateSkill() override;
};

/// Locks a moru until the next round.
class BossObj3 final : public BossObj {
public:
    using BossObj::BossObj;

private:
    void updateSkill() override;
};

/// Summons two normal monsters and a ninja.
class BossObj4 final : public BossObj {
public:
    using BossObj::BossObj;

private:
    void updateSkill() override;
    void summon(MONSTER_TYPE type);

    std::optional<int> _summonCount; ///< Absent between two cycles.
};

} // namespace moru
