/// The moru types that hurt more monsters than the one they shoot at.
#pragma once

#include "battle_logic/battle_obj/player_obj.h"
#include "battle_logic/battle_obj/shadow_cloned_obj.h"

#include <cmath>
#include <list>

namespace moru {

/// Splashes the monsters around the one it hits.
class MoruObj_1 : public MoruObj {
public:
    using MoruObj::MoruObj;

protected:
    void afterHit(MonsterObj& target) override
    {
        const double radius = getSkillExtraInfo().radius;
        const Range range{target.getDistance() - radius, target.getDistance() + radius};
        // One record for all: each monster is offered what the one before it lost.
        HitInfo hit = makeSkillHit(getSkillValue());
        for (MonsterObj& monster : getContext().getMonsterList()) {
            // Even a leader ahead of the range ends the walk, and the splash then hits nobody.
            if (!gMT::isInRange(monster.getDistance(), range))
                break;
            monster.onBeHit(hit);
        }
        playSkillEffect(target.getPos());
    }
};

/// Splashes like type 1, but only while exactly one or four of its kind stand on the board.
class MoruObj_34 final : public MoruObj_1 {
public:
    using MoruObj_1::MoruObj_1;

    bool isArdoMoru() const override { return true; }

    void setGroupSize(int size) override
    {
        _isActive = size == 1 || size == 4;
        updateAttr();
    }

private:
    void updateAttr() override
    {
        MoruObj_1::updateAttr();
        updateRenderNode(&MoruView::onStatusChange, getType(), _isActive);
    }

    void afterHit(MonsterObj& target) override
    {
        if (_isActive)
            MoruObj_1::afterHit(target);
    }

    bool _isActive = false;
};

/// Every hit sends a weakening current through the three leading monsters.
class MoruObj_2 final : public MoruObj {
public:
    using MoruObj::MoruObj;

private:
    static constexpr std::array SHARES{1.0, 0.7, 0.3};

    void afterHit(MonsterObj& /*target*/) override
    {
        std::size_t struck = 0;
        for (MonsterObj& monster : getContext().getMonsterList()) {
            HitInfo hit = makeSkillHit(std::floor(getSkillValue() * SHARES[struck]));
            monster.onBeHit(hit);
            if (++struck == SHARES.size())
                break;
        }
    }
};

/// Every hit strikes as many leading monsters as it has stars.
class MoruObj_22 final : public MoruObj {
public:
    using MoruObj::MoruObj;

private:
    void afterHit(MonsterObj& /*target*/) override
    {
        HitInfo hit = makeSkillHit(getSkillValue());
        int struck = 0;
        for (MonsterObj& monster : getContext().getMonsterList()) {
            monster.onBeHit(hit);
            if (++struck == getStar())
                break;
        }
    }
};

/// One afterimage per star circles it.
class MoruObj_36 final : public MoruObj {
public:
    MoruObj_36(PlayerObj& board, int side, const MoruBuildInfo& info) : MoruObj(board, side, info)
    {
        for (int index = 1; index <= getStar(); ++index)
            _shadowClonedList.emplace_back(*this, index);
    }

    const std::list<ShadowClonedObj>& getShadowClonedList() const { return _shadowClonedList; }

    void addNode(ArenaView& arena) override
    {
        MoruObj::addNode(arena);
        for (ShadowClonedObj& clone : _shadowClonedList)
            clone.addNode(arena);
    }

    void changePos(int posIndex) override
    {
        MoruObj::changePos(posIndex);
        for (ShadowClonedObj& clone : _shadowClonedList)
            clone.setCenterPos(getPos());
    }

    void destroy() override
    {
        for (ShadowClonedObj& clone : _shadowClonedList)
            clone.destroy();
        MoruObj::destroy();
    }

private:
    void updateSkillAttr() override
    {
        for (ShadowClonedObj& clone : _shadowClonedList) {
            clone.setRadSpeed(getSkillInterval());
            clone.setDamageRate(getSkillRate());
        }
    }

    void updatePerFrame() override
    {
        MoruObj::updatePerFrame();
        for (ShadowClonedObj& clone : _shadowClonedList)
            clone.update();
    }

    std::list<ShadowClonedObj> _shadowClonedList;
};

} // namespace moru
