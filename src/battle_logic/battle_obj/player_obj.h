/// One side of a match: the player's SP and lives, the deck, the 15 cells, and everything on the side's road.
#pragma once

#include "battle_logic/battle_obj/base_obj.h"
#include "battle_logic/battle_obj/bullet_obj.h"
#include "battle_logic/battle_obj/creature_obj.h"
#include "battle_logic/battle_obj/disposable_status.h"
#include "battle_logic/battle_obj/monster_lane.h"
#include "battle_logic/battle_obj/moru_obj.h"

#include <cstdint>
#include <vector>

namespace moru {

/// Screens get a const board and use the first group of operations; the rest is for the simulation.
class PlayerObj : public BaseObj {
public:
    PlayerObj(BattleContext& battle, int side);
    PlayerObj(const PlayerObj&) = delete;
    PlayerObj& operator=(const PlayerObj&) = delete;

    int getSideIndex() const { return _sideIndex; }
    const std::string& getName() const { return _record.baseInfo.name; }
    /// The player's level.
    int getGrade() const { return _record.baseInfo.grade; }
    const PlayerBattleInfo::Config& getBattleConfig() const { return _record.cfg; }
    std::int64_t getSp() const { return _sp; }
    int getHp() const { return _hp; }
    /// The price of the next moru.
    std::int64_t getByQXCost() const { return _buyCost; }
    bool hasEmptyCell() const { return !_emptyGridList.empty(); }

    /// The deck in slot order, with the grades of this match.
    std::array<const MoruObj*, MAX_MORU_TEMPLATE_NUM> getMoruTemplate() const;
    /// Null for a number that is no slot.
    const MoruObj* getMoruTemplateByIndex(int index) const;
    /// The first of that type, or null.
    const MoruObj* getMoruTemplateByType(int qxType) const;
    /// Null for an empty cell or a number that is no cell.
    const MoruObj* getMoru(int posIndex) const { return isPosIndex(posIndex) ? getCell(posIndex).get() : nullptr; }
    /// The monsters that this board can target, farthest first.
    MonsterRange<const MonsterObj> getMonsterList() const { return MonsterRange<const MonsterObj>(getTargetList()); }
    double getAllMonsterTotalHp() const;
    /// Bullets and shells in flight.
    int getBulletCount() const { return static_cast<int>(_bulletList.size()); }
    /// Road creatures that have not been destroyed.
    int getCreatureCount() const;
    const PlayerObj& getOpponentPlayer() const { return *_opponentPlayer; }
    const BattleContext& getBattle() const { return _battle; }

    // Set-up and the course of the match.

    BattleContext& getBattle() { return _battle; }
    void setOpponentPlayer(PlayerObj& other) { _opponentPlayer = &other; }
    void setArena(ArenaView& arena) { _arena = &arena; }
    void onNewRound();
    /// Every monster but the boss dies, and pays its SP.
    void onEnterBossStage();
    void boomAllBulletAndCleanList();
    void cleanUp();

    // The three commands. One that cannot be carried out changes nothing and returns false.

    bool buyMoru();
    bool moveMoru(int fromPosIndex, int toPosIndex);
    bool upgradeMoru(int index);

    void addSp(std::int64_t amount);
    /// Returns false, and takes nothing, when there is not enough.
    bool subSp(std::int64_t amount);
    void addHp(int amount);
    void subHp(int amount);

    // The cells.

    /// Builds a moru for this side in the record's cell, which must be free.
    MoruObj& addMoruByInfo(const MoruBuildInfo& info);
    /// The same with a deck type chosen by one draw.
    void addRandomMoru(int posIndex, int star);
    /// May drop the last reference to the moru.
    void removeMoru(const MoruObj& moru);
    void changeMoruPos(MoruObj& a, MoruObj& b);
    void onMoruGrow(const MoruObj& old, const MoruBuildInfo& info);
    MoruBuildInfo getRandomMoruTemplateInfo();
    /// Draws even on a full board.
    std::optional<int> getRandomEmptyPosIndex();
    void setResonanceChange() { _resonanceChanged = true; }

    // The road.

    void addStatus(std::unique_ptr<DisposableStatus> status) { _statusList.push_back(std::move(status)); }
    void addBullet(std::unique_ptr<BulletObj> bullet);
    void addCreature(std::unique_ptr<BaseCreatureObj> creature);
    void addMonster(const MonsterPtr& monster);
    void addMoruSkillEffect(int qxType, Point pos, int value) { _arena->addMoruSkillEffect(qxType, pos, value); }

    MonsterRange<MonsterObj> getMonsterList() { return MonsterRange<MonsterObj>(getTargetList()); }
    /// The leader of the last monster pass; null once it has ended, even if others are behind it.
    MonsterObj* getFirstMonster() { return ifExisting(_firstMonster); }
    /// May have died since the last monster pass.
    virtual MonsterObj* getMaxHpMonster() { return _lane.getMaxHpMonster(); }
    /// Draws even on an empty road.
    virtual MonsterObj* getRandomMonster();

    /// Visits the monsters of the board's own lane whose distance lies in the range.
    template <class Visit>
    void forEachMonsterInRange(Range range, Visit visit)
    {
        for (MonsterObj& monster : MonsterRange<MonsterObj>(_lane.getEntries())) {
            if (monster.getDistance() < range.min)
                break;
            if (monster.getDistance() <= range.max)
                visit(monster);
        }
    }

    /// The creatures that cover the whole distance act on the monster, in the order they were laid.
    void touchCreatureByDistance(MonsterObj& monster, int distance)
    {
        if (_roadStatus.isCovered(distance))
            for (const LaidCreature& laid : _creatureList)
                if (gMT::isInRange(distance, laid.range))
                    laid.creature->check(monster, distance);
    }

    /// On the shared part of the co-operative road the partner's creatures act as well.
    void checkCommonCreatureByDistance(MonsterObj& monster, int distance)
    {
        _opponentPlayer->touchCreatureByDistance(monster, distance);
    }

    // What bosses and the other board's moru do to this board. Each choice draws even when there is nothing to choose.

    void randomAllMoru();
    void removeRandomMoru();
    void lockOneRandomMoru();
    void clearUpAllCreature();
    void subOpponentMoruStar(Point fromPos) { _opponentPlayer->subMoruStar(fromPos); }
    /// A random moru loses a star in a duel, and gains one in a co-operative match.
    void subMoruStar(Point fromPos);

protected:
    /// Walks the monsters and renews what getTargetList answers.
    virtual void updateMonster() { _lane.update(); }
    virtual std::span<const MonsterPtr> getTargetList() const { return _lane.getEntries(); }
    /// Whether an empty road now means that this side is through.
    virtual bool isWaitingForClean() { return _battle.isBossStage(); }

    MonsterLane _lane;

private:
    MoruPtr& getCell(int posIndex) { return _moruList[toIndex(posIndex)]; }
    const MoruPtr& getCell(int posIndex) const { return _moruList[toIndex(posIndex)]; }

    /// In cell order. A cell that is filled on the way is visited only if it still lies ahead.
    template <class Visit>
    void forEachMoru(Visit visit)
    {
        for (const MoruPtr& moru : _moruList)
            if (moru)
                visit(*moru);
    }

    void addMoru(const MoruPtr& moru);
    void onMoruEnter(MoruObj& moru);
    void onMoruExit(MoruObj& moru);
    void onOpponentMoruEnter(MoruObj& moru);
    void updateArdoGroup();
    void regroupResonance();
    MoruPtr pickMoru(bool (*isEligible)(const MoruObj&));
    void cancelTouchAllMoru();

    void updatePerFrame() final;
    void updateStatus();
    void updateBullet();
    void updateMoru();
    void updateCreature();
    void dropSpentBullets();

    BattleContext& _battle;
    const PlayerBattleInfo& _record;
    int _sideIndex;
    PlayerObj* _opponentPlayer = nullptr;
    ArenaView _noArena;
    ArenaView* _arena = &_noArena;

    std::int64_t _sp;
    int _hp;
    std::int64_t _buyCost;

    std::array<MoruPtr, MAX_MORU_TEMPLATE_NUM> _moruTemplate;
    std::array<MoruPtr, MAX_MORU_NUM> _moruList;
    /// A purchase picks by place in this list, so its order is part of the lockstep state.
    std::vector<int> _emptyGridList;
    /// In order of placement.
    std::vector<MoruPtr> _globalStatusMoruList;
    bool _resonanceChanged = false;

    std::vector<std::unique_ptr<DisposableStatus>> _statusList;
    std::vector<std::unique_ptr<BulletObj>> _bulletList;
    /// What the frame asks of a creature sits beside it: a road can hold hundreds, and every monster asks at every
    /// step.
    struct LaidCreature {
        Range range;
        bool ages;
        std::unique_ptr<BaseCreatureObj> creature;
    };
    std::vector<LaidCreature> _creatureList;
    MonsterPtr _firstMonster;
    RoadStatus _roadStatus;
};

} // namespace moru
