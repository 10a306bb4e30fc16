/// The moru types whose hits leave something on the monster.
#pragma once

#include "battle_logic/battle_obj/disposable_status.h"
#include "battle_logic/battle_obj/player_obj.h"

namespace moru {

/// Poisons the monster it hits, or adds to the poison it already has.
class MoruObj_4 final : public MoruObj {
public:
    using MoruObj::MoruObj;

private:
    void afterHit(MonsterObj& monster) override
    {
        if (monster.isDie())
            return;
        if (auto* poison = monster.getUniqueStatus<PoisonStatus>()) {
            poison->multiply(getSkillValue());
            return;
        }
        const BattleSettings& settings = getBattle().getSettings();
        const StatusParams params{.damage = getSkillValue(),
                                  .interval = settings.toFrames(getSkillExtraInfo().interval),
                                  .duration = settings.toFrames(getSkillExtraInfo().duration)};
        DisposableStatus::attachHost(std::make_unique<PoisonStatus>(*this, params), monster);
    }
};

/// Slows the monster it hits, for good, down to half its speed.
class MoruObj_5 final : public MoruObj {
public:
    using MoruObj::MoruObj;

private:
    void afterHit(MonsterObj& monster) override
    {
        if (monster.isDie())
            return;
        monster.changeSpeed(getSkillRate(), getSkillExtraInfo().minRate);
        monster.addStatusCount(StatusKind::Frozen);
    }
};

/// May hold the monster it hits in place.
class MoruObj_9 final : public MoruObj {
public:
    using MoruObj::MoruObj;

private:
    void afterHit(MonsterObj& monster) override
    {
        if (monster.hasStatus(StatusKind::Imprison) || !getBattle().getRandom().randomInRange(getSkillRate()))
            return;
        const StatusParams params{.duration = getSkillDuration()};
        DisposableStatus::attachHost(std::make_unique<ImprisonStatus>(*this, params), monster);
    }
};

/// Weakens the defense of the monster it hits, for good.
class MoruObj_13 final : public MoruObj {
public:
    using MoruObj::MoruObj;

private:
    void afterHit(MonsterObj& monster) override
    {
        monster.changeDefense(getSkillRate(), getSkillExtraInfo().minRate);
        monster.addStatusCount(StatusKind::BreakUp);
    }
};

/// May send the monster it hits back to the start of the road.
class MoruObj_18 final : public MoruObj {
public:
    using MoruObj::MoruObj;

private:
    void afterHit(MonsterObj& monster) override
    {
        if (getBattle().getRandom().randomInRange(getSkillRate()))
            monster.resetDistance();
    }
};

/// Its hits do no harm and draw nothing; each leaves a radiation zone where the monster is killed.
class MoruObj_21 final : public MoruObj {
public:
    using MoruObj::MoruObj;

    void onHit(MonsterObj& monster) override
    {
        const CreatureParams zone{.duration = getSkillDuration(),
                                  .interval = getBattle().getSettings().toFrames(getSkillExtraInfo().interval),
                                  .damage = getSkillValue(),
                                  .triggerRadius = getSkillExtraInfo().radius};
        DisposableStatus::attachHost(std::make_unique<RadiativeStatus>(*this, zone), monster);
    }
};

/// Draws SP from the monster it hits for as long as that lives.
class MoruObj_23 final : public MoruObj {
public:
    using MoruObj::MoruObj;

private:
    void afterHit(MonsterObj& monster) override
    {
        if (monster.hasStatus(StatusKind::Absorb))
            return;
        const StatusParams params{.damage = getSkillValue(), .interval = getSkillInterval()};
        DisposableStatus::attachHost(std::make_unique<AbsorbStatus>(*this, params), monster);
    }
};

/// May call down a light that strikes a moment later for a share of a boss's HP.
class MoruObj_28 final : public MoruObj {
public:
    using MoruObj::MoruObj;

private:
    static constexpr double DELAY = 10;

    void afterHit(MonsterObj& monster) override
    {
        if (!getBattle().getRandom().randomInRange(getSkillValue()))
            return;
        const double bossHp = getBattle().getMonsterSource().getCurBossBaseHp();
        const StatusParams params{.damage = getSkillRate() / RATE_VALUE * bossHp, .interval = DELAY, .duration = DELAY};
        DisposableStatus::attachHost(std::make_unique<BrilvaneStatus>(*this, params), monster);
        playSkillEffect(monster.getPos());
    }
};

/// Type 5 with a slow that wears off. The factory does not select it.
class MoruObj_5_old final : public MoruObj {
public:
    using MoruObj::MoruObj;

private:
    void afterHit(MonsterObj& monster) override
    {
        if (monster.isDie())
            return;
        if (auto* frozen = monster.getUniqueStatus<FrozenStatus>()) {
            frozen->addRate(getSkillRate());
            frozen->resetFrameCount();
            return;
        }
        auto frozen = std::make_unique<FrozenStatus>(*this, StatusParams{.duration = getSkillExtraInfo().duration});
        frozen->setRate(getSkillRate(), getSkillExtraInfo().maxRate);
        DisposableStatus::attachHost(std::move(frozen), monster);
    }
};

/// Type 13 with a weakening that wears off. The factory does not select it.
class MoruObj_13_old final : public MoruObj {
public:
    using MoruObj::MoruObj;

private:
    static constexpr double MAX_RATE = 900;

    void afterHit(MonsterObj& monster) override
    {
        if (auto* breakUp = monster.getUniqueStatus<BreakUpStatus>()) {
            breakUp->resetFrameCount();
            return;
        }
        auto breakUp = std::make_unique<BreakUpStatus>(*this, StatusParams{.duration = getSkillExtraInfo().duration});
        breakUp->setRate(getSkillRate(), MAX_RATE);
        DisposableStatus::attachHost(std::move(breakUp), monster);
    }
};

} // namespace moru
