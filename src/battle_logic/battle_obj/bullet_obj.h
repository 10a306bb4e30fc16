/// What a moru fires: the homing bullet, and the shell that flies to a fixed point.
#pragma once

#include "battle_logic/battle_obj/battle_obj.h"

namespace moru {

/// Flies towards where its target is now; on arrival the moru that fired it deals the hit.
class BulletObj : public BattleObj {
public:
    BulletObj(MoruObj& from, int id);

    /// Arms a new or pooled bullet.
    void updateData(MoruObj& from, MonsterObj& target);

    /// From 10001; 0 for a shell, which is never pooled.
    int getId() const { return _id; }
    /// The type of the moru that fired it; 0 for a shell.
    int getType() const { return _bType; }
    /// Null for a shell and after the burst.
    const MonsterObj* getTarget() const { return _target.get(); }
    /// Whether the target is gone or dead.
    bool checkNoTarget() const;
    bool isInFlight() const { return _from != nullptr; }

    virtual void addNode(ArenaView& arena);
    /// Bursts without a hit.
    void boom();
    void destroy();

protected:
    void updatePerFrame() override;
    /// Moves by `speed`, or returns true without moving when the point is nearer than that. The point comes by
    /// reference on purpose: by value, g++ reloads it through the stack, and the whole simulation takes a third longer.
    bool flyTowards(const Point& point, double speed);

    MoruPtr _from;

private:
    void hit();

    MonsterPtr _target;
    int _id;
    int _bType = 0;
};

/// Has no target to lose: it arrives unless the board bursts it first.
class SpecialBulletObj final : public BulletObj {
public:
    SpecialBulletObj(MoruObj& from, Point targetPos);

    Point getTargetPos() const { return _targetPos; }
    void addNode(ArenaView& arena) override;

private:
    void updatePerFrame() override;

    Point _targetPos;
};

} // namespace moru
