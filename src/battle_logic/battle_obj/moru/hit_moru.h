/// The moru types that change their own shots: faster, harder or luckier.
#pragma once

#include "battle_logic/battle_obj/player_obj.h"

namespace moru {

/// Shoots faster.
class MoruObj_3 final : public MoruObj {
public:
    using MoruObj::MoruObj;

private:
    void updateAttr() override
    {
        MoruObj::updateAttr();
        setAttackPeriod(getAttackPeriod() / (1 + getSkillRate() / RATE_VALUE));
    }
};

/// Deals double damage to elites and bosses.
class MoruObj_6 final : public MoruObj {
public:
    using MoruObj::MoruObj;

    void onHit(MonsterObj& monster) override
    {
        HitInfo hit = getHitInfo();
        if (monster.isStrongMonster())
            hit.damage *= 2;
        monster.onBeHit(hit);
    }
};

/// Has no skill; its table row makes it shoot at random.
using MoruObj_7 = MoruObj;

/// A type whose damage does not come from its attack alone.
class OwnDamageMoru : public MoruObj {
public:
    using MoruObj::MoruObj;

private:
    /// Asked after the crit and fatal draws.
    virtual double getDamage() = 0;

    HitInfo getHitInfo() final
    {
        HitInfo hit = getBaseHitInfo();
        const double damage = getDamage();
        // Multiplied before it is divided, unlike the plain hit; the last bit differs.
        hit.damage = hit.isCrit ? damage * _cirtDamageRate / RATE_VALUE : damage;
        return hit;
    }
};

/// Deals anything from 1 to its attack.
class MoruObj_8 final : public OwnDamageMoru {
public:
    using OwnDamageMoru::OwnDamageMoru;

private:
    double getDamage() override { return getBattle().getRandom().random(static_cast<int>(_attack)); }
};

/// Deals a share of its player's SP.
class MoruObj_15 final : public OwnDamageMoru {
public:
    using OwnDamageMoru::OwnDamageMoru;

private:
    double getDamage() override { return static_cast<double>(getContext().getSp()) * (getSkillRate() / RATE_VALUE); }
};

/// Has a chance of its own to kill outright.
class MoruObj_17 final : public MoruObj {
public:
    using MoruObj::MoruObj;

private:
    void updateAttr() override
    {
        MoruObj::updateAttr();
        _fatalRate += getSkillRate();
    }
};

/// Hits at once with a beam that grows stronger while it stays on one monster.
class MoruObj_19 final : public MoruObj {
public:
    using MoruObj::MoruObj;

    void onHit(MonsterObj& monster) override
    {
        HitInfo hit = getHitInfo();
        hit.damage += _hitCount * _attack;
        monster.onBeHit(hit);
    }

private:
    void attack(int index) override
    {
        MonsterObj* target = getTarget();
        if (!target)
            return;
        if (target == _lastTarget.get()) {
            ++_hitCount;
        } else {
            _lastTarget = target->shared_from_this();
            _hitCount = 1;
        }
        onHit(*target);
        const Point from = gMT::pAdd(getPos(), getStarPos(getStar(), index));
        updateRenderNode(&MoruView::attackBeam, index, from, target->getPos());
    }

    MonsterPtr _lastTarget;
    int _hitCount = 1;
};

/// At seven stars it kills outright, and takes a share of a boss's HP.
class MoruObj_37 final : public MoruObj {
public:
    using MoruObj::MoruObj;

    void onHit(MonsterObj& monster) override
    {
        HitInfo hit = getHitInfo();
        if (getStar() == MAX_STAR_NUM) {
            hit.isFatal = true;
            if (monster.isBoss())
                hit.damage = getSkillRate() / RATE_VALUE * monster.getHp();
        }
        monster.onBeHit(hit);
    }
};

} // namespace moru
