/// The moru types that act by their own clock, which starts at their placement and stands still while they are locked.
#pragma once

#include "battle_logic/battle_obj/player_obj.h"

namespace moru {

/// Makes SP, and never attacks.
class MoruObj_10 final : public MoruObj {
public:
    using MoruObj::MoruObj;

private:
    void updatePerFrame() override
    {
        if (!isSkillDue())
            return;
        const auto sp = static_cast<int>(getSkillValue());
        getContext().addSp(sp);
        playSkillEffect(getPos(), sp);
    }
};

/// Shoots much faster for a while, again and again.
class MoruObj_24 final : public MoruObj {
public:
    using MoruObj::MoruObj;

private:
    void updatePerFrame() override
    {
        MoruObj::updatePerFrame();
        if (getFrameCount() == getSkillInterval()) {
            changeAdditionAttr(ATTR::ATTACK_SPEED, getSkillExtraInfo().speedUpRate);
            updateRenderNode(&MoruView::onStatusChange, getType(), true);
        } else if (getFrameCount() == getSkillInterval() + getSkillDuration()) {
            changeAdditionAttr(ATTR::ATTACK_SPEED, -getSkillExtraInfo().speedUpRate);
            updateRenderNode(&MoruView::onStatusChange, getType(), false);
            resetFrameCount();
        }
    }
};

/// Speeds up, then also crits with every hit, then starts over.
class MoruObj_38 final : public MoruObj {
public:
    using MoruObj::MoruObj;

private:
    void updatePerFrame() override
    {
        MoruObj::updatePerFrame();
        const double secondStage = getSkillInterval() + getSkillDuration();
        if (getFrameCount() == getSkillInterval()) {
            changeAdditionAttr(ATTR::ATTACK_SPEED, getSkillExtraInfo().speedUpRate);
            updateRenderNode(&MoruView::onStatusChange, getType(), true);
        } else if (getFrameCount() == secondStage) {
            changeAdditionAttr(ATTR::CC_RATE, RATE_VALUE);
            updateRenderNode(&MoruView::onStatusChange, getType(), true);
        } else if (getFrameCount() == secondStage + getSkillDuration()) {
            changeAdditionAttr(ATTR::CC_RATE, -RATE_VALUE);
            updateRenderNode(&MoruView::onStatusChange, getType(), false);
            changeAdditionAttr(ATTR::ATTACK_SPEED, -getSkillExtraInfo().speedUpRate);
            resetFrameCount();
        }
    }
};

/// Slows every monster on the road at intervals.
class MoruObj_31 final : public MoruObj {
public:
    using MoruObj::MoruObj;

private:
    static constexpr Point NEAR_EFFECT_POS{0, -250};
    static constexpr Point FAR_EFFECT_POS{0, -550};

    void updatePerFrame() override
    {
        MoruObj::updatePerFrame();
        if (!isSkillDue())
            return;
        for (MonsterObj& monster : getContext().getMonsterList()) {
            monster.changeSpeed(getSkillRate(), getSkillExtraInfo().minRate);
            monster.addStatusCount(StatusKind::SnowStorm);
        }
        playSkillEffect(getBattle().isSelfIndex(getSideIndex()) ? NEAR_EFFECT_POS : FAR_EFFECT_POS);
    }
};

/// Grows into a moru of a random deck type with one more star.
class MoruObj_32 final : public MoruObj {
public:
    using MoruObj::MoruObj;

private:
    void updatePerFrame() override
    {
        MoruObj::updatePerFrame();
        if (getFrameCount() != getSkillInterval() || getStar() >= MAX_STAR_NUM)
            return;
        // The board lets go of this moru halfway through.
        const MoruPtr self = shared_from_this();
        MoruBuildInfo info = getContext().getRandomMoruTemplateInfo();
        info.posIndex = getPosIndex();
        info.star = getStar() + 1;
        getContext().onMoruGrow(*this, info);
        playSkillEffect(getPos());
    }
};

} // namespace moru
