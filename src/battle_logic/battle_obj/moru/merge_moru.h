/// The moru types that change what a move does, or that act when they are merged or removed.
#pragma once

#include "battle_logic/battle_obj/player_obj.h"

namespace moru {

/// Pays SP for each of its stars when it leaves the board, for whatever reason.
class MoruObj_16 final : public MoruObj {
public:
    using MoruObj::MoruObj;

    void destroy() override
    {
        getContext().addSp(static_cast<std::int64_t>(getSkillValue() * getStar()));
        playSkillEffect(getPos());
        MoruObj::destroy();
    }
};

/// Merges with any moru of its star.
class MoruObj_20 final : public MoruObj {
public:
    using MoruObj::MoruObj;

    bool canMerge(const MoruObj& other) const override { return canRaise(other); }
};

/// Swaps cells with any moru of its star that it cannot merge with.
class MoruObj_25 final : public MoruObj {
public:
    using MoruObj::MoruObj;

    bool canOperate(const MoruObj& other) const override { return isPeer(other) && !isLocked(); }
    void operate(MoruObj& other) override { getContext().changeMoruPos(*this, other); }
};

/// When merged into, fires a shell at the head of the road.
class MoruObj_27 final : public MoruObj {
public:
    using MoruObj::MoruObj;

    void onSpecialHit(Point pos) override
    {
        const double limit = getBattle().getMap().getDistanceByPos(pos) - getSkillExtraInfo().radius;
        // One record for all: a strong monster is offered what the monster before it lost.
        HitInfo blast{.damage = 1, .fromType = getType(), .isFatal = true};
        bool isLeader = true;
        for (MonsterObj& monster : getContext().getMonsterList()) {
            if (std::exchange(isLeader, false))
                hitLeader(monster);
            else if (monster.getDistance() > limit)
                monster.onBeHit(blast);
            else
                break;
        }
        playSkillEffect(pos);
    }

private:
    void onBeMerged() override
    {
        if (const MonsterObj* first = getContext().getFirstMonster())
            getContext().addBullet(std::make_unique<SpecialBulletObj>(*this, first->getPos()));
    }

    void hitLeader(MonsterObj& monster)
    {
        if (!monster.isBoss()) {
            monster.die();
            return;
        }
        HitInfo hit = makeSkillHit(getSkillRate() / RATE_VALUE * monster.getHp());
        monster.onBeHit(hit);
    }
};

/// When merged into, adds a second moru of the merged star.
class MoruObj_33 final : public MoruObj {
public:
    using MoruObj::MoruObj;

private:
    void onBeMerged() override
    {
        MoruBuildInfo info = getContext().getRandomMoruTemplateInfo();
        // There is a free cell: the dragged moru has just left its own.
        info.posIndex = getContext().getRandomEmptyPosIndex().value();
        info.star = getStar() + 1;
        getContext().addMoruByInfo(info);
    }
};

/// When merged into, takes a star from one of the opponent's moru, or gives one to the partner's.
class MoruObj_35 final : public MoruObj {
public:
    using MoruObj::MoruObj;

private:
    void onBeMerged() override { getContext().subOpponentMoruStar(getPos()); }
};

/// Gives any moru of its star one more, and lets it keep its type.
class MoruObj_39 final : public MoruObj {
public:
    using MoruObj::MoruObj;

    bool canMerge(const MoruObj& other) const override { return canRaise(other); }

    void merge(MoruObj& other) override
    {
        removeForMerge(other);
        MoruBuildInfo info = other.getInfo();
        ++info.star;
        getContext().addMoruByInfo(info);
        playSkillEffect(other.getPos());
    }
};

/// When merged into, sends a monster to the other side.
class MoruObj_40 final : public MoruObj {
public:
    using MoruObj::MoruObj;

private:
    void onBeMerged() override
    {
        MonsterSource& source = getBattle().getMonsterSource();
        const auto type = getBattle().getMap().isCoMap() ? MONSTER_TYPE::SP_MONSTER : MONSTER_TYPE::QX_SUMMON;
        const double hp = getSkillRate() / RATE_VALUE * source.getCurNormalMonsterHp();
        MonsterPtr monster = source.createMonster(type, OPPONENT_SIDE(getSideIndex()), hp);
        monster->setDieSilence();
        source.addMonster(std::move(monster));
    }
};

/// Turns into a copy of the moru of its star that it is dragged onto.
class MoruObj_44 final : public MoruObj {
public:
    using MoruObj::MoruObj;

    bool canMerge(const MoruObj& other) const override
    {
        return other.isSameType(getType()) ? canRaise(other) : isPeer(other);
    }

    void merge(MoruObj& other) override
    {
        if (other.isSameType(getType())) {
            MoruObj::merge(other);
            return;
        }
        MoruBuildInfo info = other.getInfo();
        info.posIndex = getPosIndex();
        getContext().removeMoru(*this);
        getContext().addMoruByInfo(info);
    }
};

} // namespace moru
