/// An afterimage that circles a type-36 moru and hits each monster it passes, once.
#pragma once

#include "battle_logic/battle_obj/battle_obj.h"
#include "battle_logic/battle_obj/monster_lane.h"

namespace moru {

class ShadowClonedObj final : public BattleObj {
public:
    /// The moru owns its afterimages. They start evenly spaced, number 1 straight up.
    ShadowClonedObj(MoruObj& from, int index);

    Point getCenterPos() const { return _centerPos; }
    /// Clockwise from straight up.
    double getDegrees() const;

    /// One full turn takes that many frames.
    void setRadSpeed(double frames);
    /// Per mille of a monster's maximum HP.
    void setDamageRate(double rate) { _damageRate = rate / RATE_VALUE; }
    void setCenterPos(Point center);

    void addNode(ArenaView& arena) { setNode(arena.addShadowCloned(*this)); }
    void destroy() { releaseNode(); }

private:
    void updatePerFrame() override;
    void checkHits();
    void hit(MonsterObj& monster);

    int _fromType;
    Point _centerPos;
    double _rad;
    double _radSpeed;
    double _damageRate = 0;
    MonsterMarks _hitList;
};

} // namespace moru
