/// What the objects of a match share and what they ask of it. The managers implement these interfaces.
#pragma once

#include "battle_logic/battle_info.h"
#include "battle_logic/battle_map.h"
#include "battle_logic/battle_obj/base_obj.h"
#include "battle_logic/battle_random.h"
#include "battle_logic/battle_view.h"

#include <memory>

namespace moru {

class PlayerObj;

/// Shared, because a bullet, a status or a trap can still hold a monster or a moru that has left the board.
using MonsterPtr = std::shared_ptr<MonsterObj>;
using MoruPtr = std::shared_ptr<MoruObj>;

/// The wave manager, as monsters and moru see it.
class MonsterSource {
public:
    virtual ~MonsterSource() = default;

    /// The HP that a monster of this kind would get now.
    virtual double getCurMonsterHp(MONSTER_TYPE type) const = 0;
    double getCurNormalMonsterHp() const { return getCurMonsterHp(MONSTER_TYPE::NORMAL); }
    double getCurBossBaseHp() const { return getCurMonsterHp(MONSTER_TYPE::BOSS_1); }

    /// Registers a monster or boss under the side's next id. It is not on the road yet.
    virtual MonsterPtr createMonster(MONSTER_TYPE type, int side, double hp) = 0;
    /// Lets it enter its side's road in the next free frame.
    virtual void addMonster(MonsterPtr monster) = 0;
    virtual void removeMonster(const MonsterObj& monster) = 0;

    virtual void onMonsterBeKilled(int side) = 0;
    /// Whether the co-operative wave has released all its monsters.
    virtual bool isMonsterBornOver() const = 0;
};

/// One match. Its frame count is the battle's logic frame.
class BattleContext : public BaseObj {
public:
    BattleContext(const BattleContext&) = delete;
    BattleContext& operator=(const BattleContext&) = delete;

    const BattleInfo& getInfo() const { return _info; }
    const BattleSettings& getSettings() const { return _info.settings; }
    const BattleMap& getMap() const { return _map; }
    bool isSelfIndex(int side) const { return side == _info.selfIndex; }

    BattleRandom& getRandom() { return _random; }
    const BattleRandom& getRandom() const { return _random; }
    BattleListener& getListener() { return *_listener; }

    /// Passes a node's record on to its display queue; the match itself is not touched.
    void addDamageFlyNum(const DamageFlyNumRecord& record) const { _listener->addDamage(record); }
    void addEffectToQueue(const EffectQueueRecord& record) const { _listener->addEffect(record); }

    /// Null once the monster has left the registry.
    virtual const MonsterObj* getMonster(int id) const = 0;
    virtual bool isBossStage() const = 0;
    /// True during the frames of a tick that are not its last.
    virtual bool isAccelerate() const = 0;

    virtual MonsterSource& getMonsterSource() = 0;
    /// Side 0 makes a deck template.
    virtual MoruPtr createMoru(PlayerObj& board, int side, const MoruBuildInfo& info) = 0;
    virtual std::unique_ptr<BulletObj> createBullet(MoruObj& from, MonsterObj& target) = 0;
    virtual void recycleBullet(std::unique_ptr<BulletObj> bullet) = 0;

    virtual void onMonsterClean(int side) = 0;
    virtual void onBattleOver(int losingSide) = 0;

protected:
    BattleContext(BattleInfo info, BattleListener* listener)
        : _info(std::move(info)), _map(getMapMode(_info.battleType)), _listener(listener ? listener : &_nobody)
    {
        _random.setSeed(_info.randomSeed);
    }

private:
    BattleInfo _info;
    BattleMap _map;
    BattleRandom _random;
    BattleListener _nobody;
    BattleListener* _listener;
};

} // namespace moru
