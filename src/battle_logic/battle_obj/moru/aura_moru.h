/// The moru types that work through other moru.
#pragma once

#include "battle_logic/battle_obj/player_obj.h"

namespace moru {

/// Never attacks; gives each neighbour an aura at its skill rate.
template <DurativeStatus (*MakeAura)(const MoruObj&, double)>
class NeighbourAuraMoru final : public MoruObj {
public:
    using MoruObj::MoruObj;

private:
    void updatePerFrame() override {}
    void onHello(MoruObj& other) override { giveStatus(other, MakeAura(*this, getSkillRate())); }
};

using MoruObj_11 = NeighbourAuraMoru<AtkSpeedUpStatus>;
using MoruObj_14 = NeighbourAuraMoru<CritChanceUpStatus>;
using MoruObj_29 = NeighbourAuraMoru<FatalRateUpStatus>;

/// Never attacks; slows the opponent's moru of its own star, or speeds up the partner's.
class MoruObj_41 final : public MoruObj {
public:
    using MoruObj::MoruObj;

    bool hasGlobalStatus() const override { return true; }

    void sayHello(MoruObj& other) override
    {
        if (!reaches(other))
            return;
        const double rate = getBattle().getMap().isCoMap() ? -getSkillRate() : getSkillRate();
        giveStatus(other, AtkSpeedDownStatus(*this, rate));
    }

    void sayBye(MoruObj& other) override
    {
        if (reaches(other))
            takeStatusBack(other);
    }

private:
    void updatePerFrame() override {}
    bool reaches(const MoruObj& other) const { return other.getSideIndex() != getSideIndex() && isPeer(other); }
};

/// Hits harder for each other moru of its kind that it is connected with.
class MoruObj_26 final : public MoruObj {
public:
    using MoruObj::MoruObj;

    bool isResonance() const override { return true; }
    void sayHello(MoruObj& other) override { regroupWith(other); }
    void sayBye(MoruObj& other) override { regroupWith(other); }

    void setGroupSize(int size) override
    {
        _connectCount = size;
        updateAttr();
        updateRenderNode(&MoruView::onConnectCountChange, size);
    }

private:
    void regroupWith(const MoruObj& other)
    {
        if (other.isResonance())
            getContext().setResonanceChange();
    }

    void updateAttr() override
    {
        MoruObj::updateAttr();
        if (_connectCount > 1)
            _attack *= 1 + (_connectCount - 1) * (getSkillRate() / RATE_VALUE);
    }

    int _connectCount = 0;
};

} // namespace moru
