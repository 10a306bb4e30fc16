/// An enemy that walks a side's road.
#pragma once

#include "battle_logic/battle_obj/battle_obj.h"
#include "battle_logic/monster_const.h"

#include <array>
#include <string>

namespace moru {

class DisposableStatus;
struct MonsterRow;

class MonsterObj : public BattleObj, public std::enable_shared_from_this<MonsterObj> {
public:
    MonsterObj(PlayerObj& board, MONSTER_TYPE type, int id);

    MONSTER_TYPE getType() const { return _mType; }
    int getId() const { return _id; }
    bool isBoss() const { return isBossType(_mType); }
    bool isStrongMonster() const { return isStrongType(_mType); }
    std::string getBgImg() const;

    /// Sets the maximum as well.
    void setHp(double hp) { _hp = _maxHp = hp; }
    double getHp() const { return _hp; }
    double getMaxHp() const { return _maxHp; }
    bool isDie() const { return _hp <= 0; }
    /// Killed by damage, as opposed to any other end. Never set on a boss.
    bool isBeKilled() const { return _isBeKilled; }

    /// Whether it has been released onto the road.
    bool hasEntered() const { return _hasEntered; }
    /// Whether it has left the registry, by dying or by being removed. Lists still name it for a while, and skip it.
    bool hasEnded() const { return _hasEnded; }

    double getDistance() const { return _distance; }
    /// The position follows at the next step.
    void setDistance(double distance) { _distance = distance; }
    void resetDistance() { _distance = 0; }
    /// Keeps it from taking the step of this update.
    void holdStill() { _canMove = false; }
    void lock() { setLocked(true); }
    void unlock() { setLocked(false); }

    double getSpeed() const { return _speed; }
    double getMaxSpeed() const { return _maxSpeed; }
    double getSpeedDownRate() const { return _speed / _maxSpeed * RATE_VALUE; }
    void setSpeed(double speed);
    /// Slows it for good by `rate`, down to `minRate`, both per mille of its full speed.
    void changeSpeed(double rate, double minRate = 0);
    double getMoveCost() const { return _moveCost; }
    /// Adds drag, per mille.
    void changeMoveCost(double change);

    double getDefense() const { return _defense; }
    double getMaxDefense() const { return _maxDefense; }
    double getDefenseDownRate() const { return _defense / _maxDefense * RATE_VALUE; }
    void setDefense(double defense);
    /// Weakens it for good by `rate`, down to `minRate`, both per mille of its full defense.
    void changeDefense(double rate, double minRate = 0);

    /// For timed statuses. The step and the damage factor follow only at the monster's next own change.
    void overrideSpeed(double speed) { _speed = speed; }
    void overrideDefense(double defense) { _defense = defense; }

    void addStatusCount(StatusKind kind);
    void subStatusCount(StatusKind kind);
    bool hasStatus(StatusKind kind) const { return getSlot(kind).count > 0; }

    /// The status of that class which marked the monster, for a giver that adds to it.
    template <class Status>
    Status* getUniqueStatus()
    {
        return static_cast<Status*>(getSlot(Status::statusType).unique);
    }
    /// A status clears its mark before it lets go of the monster.
    void markStatus(StatusKind kind, DisposableStatus& status) { getSlot(kind).unique = &status; }
    void unmarkStatus(StatusKind kind, const DisposableStatus& status);

    /// Its kill sends nothing to the opponent.
    void setDieSilence() { _dieSilence = true; }
    bool getWillBeCleaned() const { return _willBeClear; }
    void setWillBeCleaned() { _willBeClear = true; }

    void enterRoad(ArenaView& arena);
    /// Overwrites the hit's damage with the HP lost. A monster that has ended leaves the record as it is.
    void onBeHit(HitInfo& hit);
    /// Ends it and pays its SP, without counting as a kill.
    void die();
    /// Removes it without any reward.
    void destroy();

protected:
    void updatePerFrame() override { move(); }
    void move();
    void heal(double hp) { _hp = hp; }

private:
    struct StatusSlot {
        int count = 0;
        DisposableStatus* unique = nullptr;
    };

    MonsterObj(PlayerObj& board, MONSTER_TYPE type, int id, const MonsterRow& row);

    StatusSlot& getSlot(StatusKind kind) { return _statuses[static_cast<std::size_t>(kind)]; }
    const StatusSlot& getSlot(StatusKind kind) const { return _statuses[static_cast<std::size_t>(kind)]; }
    double toStep(double speed) const { return speed / getBattle().getSettings().logicFPS; }

    void checkRoadStatus();
    void checkMoveOffset();
    void subHp(HitInfo& hit);
    void hit();
    void beKilled();

    double _hp = 0;
    double _maxHp = 0;
    double _distance = 0;
    bool _canMove = false;
    bool _hasEntered = false;
    bool _hasEnded = false;
    bool _willBeClear = false;
    bool _dieSilence = false;
    bool _isBeKilled = false;

    MONSTER_TYPE _mType;
    int _id;
    int _spValue;
    int _damage;

    double _speed;
    double _maxSpeed;
    double _moveOffset;
    double _moveCost = 0;
    double _defense;
    double _maxDefense;
    double _damageRate = 1;

    std::array<StatusSlot, STATUS_KIND_COUNT> _statuses;
};

} // namespace moru
