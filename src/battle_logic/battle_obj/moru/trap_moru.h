/// The moru types that lay creatures on the road.
#pragma once

#include "battle_logic/battle_obj/creature_obj.h"
#include "battle_logic/battle_obj/player_obj.h"

namespace moru {

/// Lays thorns in place of each shot.
class MoruObj_12 final : public MoruObj {
public:
    using MoruObj::MoruObj;

private:
    void attack(int /*index*/) override { createThorns(); }

    void createThorns()
    {
        const CreatureParams params{
            .duration = getSkillDuration(), .damage = getSkillValue(), .triggerRadius = getSkillExtraInfo().radius};
        getContext().addCreature(std::make_unique<ThornsObj>(*this, params));
    }
};

/// Shoots, and raises an ice wall at intervals.
class MoruObj_30 final : public MoruObj {
public:
    using MoruObj::MoruObj;

private:
    static constexpr double WALL_RADIUS = 100;

    void updatePerFrame() override
    {
        MoruObj::updatePerFrame();
        if (isSkillDue())
            createIceWall();
    }

    void createIceWall()
    {
        const CreatureParams params{.duration = getSkillDuration(), .triggerRadius = WALL_RADIUS};
        getContext().addCreature(std::make_unique<IceWallObj>(*this, params));
    }
};

/// Lays a bomb in place of each shot, now and then a stronger one.
class MoruObj_42 final : public MoruObj {
public:
    using MoruObj::MoruObj;

private:
    void attack(int /*index*/) override { createBomb(); }

    void createBomb()
    {
        // Drawn before the bomb draws its place.
        const bool isSpecial = getBattle().getRandom().randomInRange(getSkillValue());
        const SkillExtraInfo& extra = getSkillExtraInfo();
        const CreatureParams params{.damage = isSpecial ? _attack * (1 + getSkillRate() / RATE_VALUE) : _attack,
                                    .triggerRadius = extra.radius};
        getContext().addCreature(std::make_unique<BombObj>(*this, params, extra.damageRadius, isSpecial));
    }
};

/// Never shoots; lays an eddy at intervals.
class MoruObj_43 final : public MoruObj {
public:
    using MoruObj::MoruObj;

private:
    void updatePerFrame() override
    {
        if (isSkillDue())
            createEddy();
    }

    void createEddy()
    {
        const SkillExtraInfo& extra = getSkillExtraInfo();
        const CreatureParams params{.duration = getSkillDuration(), .triggerRadius = extra.radius};
        getContext().addCreature(std::make_unique<EddyObj>(*this, params, extra.rate, extra.minRate));
    }
};

} // namespace moru
