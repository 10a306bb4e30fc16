/// Road creatures: the traps that moru lay on their own road, and the table of the distances they cover.
#pragma once

#include "battle_logic/battle_obj/battle_obj.h"
#include "battle_logic/battle_obj/monster_lane.h"

#include <optional>
#include <string_view>
#include <utility>

namespace moru {

enum class CreatureType { Eddy, Bomb, Thorns, IceWall, Radiation };

/// How many of a board's creatures cover each whole road distance, so that a monster on a free spot asks none, and
/// whether one has gone since the board last looked, so that a road full of traps is not searched in every frame.
class RoadStatus {
public:
    bool isCovered(int distance) const { return _counts[static_cast<std::size_t>(distance)] > 0; }
    void add(Range range) { count(range, 1); }
    void remove(Range range)
    {
        count(range, -1);
        _hasRemoved = true;
    }
    bool takeRemoved() { return std::exchange(_hasRemoved, false); }

private:
    static constexpr auto LONGEST_ROAD = static_cast<std::size_t>(std::max(NORMAL_ROAD_LENGTH, CO_ROAD_LENGTH));

    void count(Range range, int change);

    std::array<int, LONGEST_ROAD + 1> _counts{};
    bool _hasRemoved = false;
};

struct CreatureParams {
    double duration = 0; ///< Frames; 0 never ends.
    double interval = 0;
    double damage = 0;
    double triggerRadius = 0;
    /// Without one, the creature draws its place on the road.
    std::optional<double> targetDistance;
    /// Given one, it is drawn there and not on the road.
    std::optional<Point> fromPos;
};

/// A creature that never ends and only acts when touched is not visited in frames: its frame count stays 0.
class BaseCreatureObj : public BattleObj {
public:
    CreatureType getCreatureType() const { return _creatureType; }
    /// Names its picture, "creature/<name>.png".
    virtual std::string_view getResName() const;
    double getDistance() const { return _targetDistance; }
    Range getRange() const { return _range; }
    bool isDestroyed() const { return _invaild; }
    bool isOverTime() const { return _duration != 0 && getFrameCount() >= _duration; }

    /// Counts itself in the board's table, which outlives it, and appears.
    void load(RoadStatus& roadStatus, ArenaView& arena);

    /// Acts on the monster if it covers that distance.
    void check(MonsterObj& monster, int distance)
    {
        if (!_invaild && gMT::isInRange(distance, _range))
            affect(monster);
    }

    /// Whether its frames need visiting: it ends by time or acts by itself.
    bool ages() const { return _duration != 0 || _actsEachFrame; }
    /// A road can hold hundreds of creatures, and most of them only grow older.
    void tick()
    {
        if (_actsEachFrame)
            update();
        else
            countFrame();
    }

    void destroy();

protected:
    /// One that acts in every frame overrides updatePerFrame and says so.
    BaseCreatureObj(CreatureType type, MoruObj& from, const CreatureParams& params, bool actsEachFrame = false);

    virtual void affect(MonsterObj& monster) = 0;
    virtual void deathCall() {}

    HitInfo makeHit() const { return {.damage = _damage, .fromType = _fromType}; }
    double getInterval() const { return _interval; }

private:
    bool _invaild = false;
    bool _actsEachFrame;
    Range _range;
    double _duration;
    double _interval;
    double _damage;
    double _targetDistance;
    CreatureType _creatureType;
    int _fromType;
    RoadStatus* _roadStatus = nullptr;
};

/// Hurts each monster once.
class ThornsObj final : public BaseCreatureObj {
public:
    ThornsObj(MoruObj& from, const CreatureParams& params) : BaseCreatureObj(CreatureType::Thorns, from, params) {}

private:
    void affect(MonsterObj& monster) override;

    MonsterMarks _hurt;
};

/// Stops every monster in it.
class IceWallObj final : public BaseCreatureObj {
public:
    IceWallObj(MoruObj& from, const CreatureParams& params) : BaseCreatureObj(CreatureType::IceWall, from, params) {}

private:
    void affect(MonsterObj& monster) override { monster.holdStill(); }
};

/// Goes off at the first touch and hits the monsters of its board's own lane around it.
class BombObj final : public BaseCreatureObj {
public:
    BombObj(MoruObj& from, const CreatureParams& params, double damageRange, bool isSpecial)
        : BaseCreatureObj(CreatureType::Bomb, from, params), _damageRange(damageRange), _isSpecial(isSpecial)
    {}

    std::string_view getResName() const override { return _isSpecial ? "bomb2" : "bomb"; }

private:
    void affect(MonsterObj& monster) override;

    double _damageRange;
    bool _isSpecial;
};

/// Drags at the monsters in it.
class EddyObj final : public BaseCreatureObj {
public:
    /// It adds `rate` of drag to a monster that still has more than `minRate` of its pace, both per mille.
    EddyObj(MoruObj& from, const CreatureParams& params, double rate, double minRate)
        : BaseCreatureObj(CreatureType::Eddy, from, params, true), _moveCostRate(rate), _minRate(minRate)
    {}

private:
    void affect(MonsterObj& monster) override;
    void updatePerFrame() override;
    void deathCall() override;

    double _moveCostRate;
    double _minRate;
    MonsterMarks _dragged;
};

/// Hurts a monster at every interval-th touch.
class RadiationObj final : public BaseCreatureObj {
public:
    RadiationObj(MoruObj& from, const CreatureParams& params) : BaseCreatureObj(CreatureType::Radiation, from, params)
    {}

private:
    void affect(MonsterObj& monster) override;

    MonsterMarks _touches;
};

} // namespace moru
