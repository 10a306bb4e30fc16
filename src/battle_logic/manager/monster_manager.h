/// The wave managers: which monster enters which road at which frame, and with how much HP.
#pragma once

#include "battle_logic/battle_obj/base_obj.h"
#include "battle_logic/battle_obj/battle_context.h"
#include "battle_logic/factory/monster_factory.h"

#include <array>
#include <map>

namespace moru {

/// What duel rounds and co-operative waves share: the schedules and the registry. The frame count restarts with
/// every round.
class WaveManager : public BaseObj, public MonsterSource {
public:
    /// The boss of this duel round, or the next boss of a co-operative match.
    virtual MONSTER_TYPE getBossType() const = 0;
    const MonsterObj* getMonster(int id) const { return _factory.getMonster(id); }
    /// By ascending id, those still waiting to enter the road included.
    MonsterRange<const MonsterObj> getMonsters(int side) const { return _factory.getMonsters(side); }

    /// The HP of a kind at a growth step of this round.
    double getMonsterHp(MONSTER_TYPE type, int step) const;
    double getMonsterHpByFrame(MONSTER_TYPE type, int frame) const;
    double getCurMonsterHp(MONSTER_TYPE type) const final { return getMonsterHpByFrame(type, getFrameCount()); }

    MonsterPtr createMonster(MONSTER_TYPE type, int side, double hp) final;
    void addMonster(MonsterPtr monster) final { addMonster(std::move(monster), getFrameCount() + 1); }
    /// Returns the frame used: the first free one from `frame` on.
    int addMonster(MonsterPtr monster, int frame);
    void removeMonster(const MonsterObj& monster) final { _factory.removeMonster(monster); }

    /// Takes the monster that is due in this frame off the side's schedule; null when none is.
    MonsterPtr getCurMonsterBySide(int side);
    /// Makes the boss that closes a round for that side.
    MonsterPtr getBoss(double extraHp, int side);

    void onNewRound();
    /// Drops the spawns that are still pending.
    void onEnterBossStage() { _schedules = {}; }
    void cleanUp();

protected:
    /// HP grows by one step every `stepFrames`.
    WaveManager(PlayerObj& first, PlayerObj& second, int stepFrames);

    virtual void fillSchedules() = 0;
    /// The HP of a normal monster.
    virtual double getBaseHp(int step) const = 0;
    virtual double getBossFactor() const = 0;

    int getRoundNum() const { return _roundNum; }
    const BattleSettings& getSettings() const;
    bool isScheduled(int frame) const { return _schedules[0].contains(frame); }
    /// Makes the same monster for both sides. One that held the frame before keeps its id but never enters the road.
    void scheduleBothSides(MONSTER_TYPE type, int frame);

private:
    std::array<PlayerObj*, 2> _boards;
    int _stepFrames;
    int _roundNum = 0;
    MonsterFactory _factory;
    std::array<std::map<int, MonsterPtr>, 2> _schedules;
};

/// The rounds of a duel. Both sides get the same waves, and each kill sends the other side one more monster.
class MonsterManager final : public WaveManager {
public:
    MonsterManager(PlayerObj& first, PlayerObj& second);

    MONSTER_TYPE getBossType() const override { return MONSTER_TYPE::BOSS_4; }
    void onMonsterBeKilled(int side) override;
    bool isMonsterBornOver() const override { return false; }

private:
    void fillSchedules() override;
    double getBaseHp(int step) const override;
    double getBossFactor() const override;
};

/// The numbered waves of a co-operative match.
class CoMonsterManager final : public WaveManager {
public:
    CoMonsterManager(PlayerObj& first, PlayerObj& second);

    bool isSpecialRound() const;
    bool isBossRound() const;
    MONSTER_TYPE getBossType() const override;
    void onMonsterBeKilled(int /*side*/) override {}
    bool isMonsterBornOver() const override;

private:
    void fillSchedules() override;
    double getBaseHp(int step) const override;
    double getBossFactor() const override;

    int _bossCount = 0;
};

} // namespace moru
