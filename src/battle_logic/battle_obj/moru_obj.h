/// A moru on the board, or a deck template: its attributes, attack schedule, hits, auras and merge rule.
#pragma once

#include "battle_logic/battle_obj/battle_obj.h"
#include "battle_logic/battle_obj/durative_status.h"
#include "data/cfg_moru.h"

#include <array>
#include <memory>
#include <optional>
#include <span>

namespace moru {

/// The cells that touch a cell, in the order left, right, below, above.
std::span<const int> getNextToPosIndexes(int posIndex);

/// The plain moru. The 44 types override its hooks.
class MoruObj : public BattleObj, public std::enable_shared_from_this<MoruObj> {
public:
    /// Side 0 makes a template, which has no cell and is never updated.
    MoruObj(PlayerObj& board, int side, const MoruBuildInfo& info);
    /// The part of the construction that runs a type's hooks. The factory calls it.
    void init();

    MoruBuildInfo getInfo() const { return {_qxType, getSideIndex(), _star, _grade, _level, _posIndex}; }
    int getType() const { return _qxType; }
    bool isSameType(int qxType) const { return _qxType == qxType; }
    int getBulletType() const { return _qxType; }
    int getStar() const { return _star; }
    int getGrade() const { return _grade; }
    int getLevel() const { return _level; }
    int getPosIndex() const { return _posIndex; }
    std::span<const int> getNextToPosIndexMap() const { return getNextToPosIndexes(_posIndex); }

    const MoruRow& getCfgInfo() const { return _cfgInfo; }
    const std::string& getName() const { return _cfgInfo.name; }
    TargetType getTargetType() const { return _cfgInfo.targetType; }

    /// The SP price of the next grade.
    int getUpgradeCost() const;
    /// A deck that repeats a type can take it past the maximum.
    bool isMaxGrade() const { return _grade >= MAX_GRADE; }

    double getAttack() const { return _attack; }
    /// Frames per round of shots; 0 never shoots.
    int getAttackPeriod() const { return _attackSpeed; }
    double getCritChanceRate() const { return _cirtChanceRate; }
    double getCritDamageRate() const { return _cirtDamageRate; }
    double getFatalRate() const { return _fatalRate; }
    /// How many auras of that giver type it carries.
    int getStatusNum(int qxType) const { return _auras->carried[toIndex(qxType)]; }

    /// Whether dragging this moru onto the other does anything.
    virtual bool canOperate(const MoruObj& other) const { return canMerge(other) && !isLocked(); }
    virtual bool canMerge(const MoruObj& other) const { return canRaise(other) && isSameType(other._qxType); }
    /// This moru was dragged onto the other. The caller keeps both alive.
    virtual void merge(MoruObj& other);
    /// What a permitted move does when it is not a merge.
    virtual void operate(MoruObj& /*other*/) {}

    /// The board greets with these when either moru arrives or leaves.
    virtual void sayHello(MoruObj& other);
    virtual void sayBye(MoruObj& other);

    /// Groups that the board keeps track of, and tells their size through setGroupSize.
    virtual bool isResonance() const { return false; }
    virtual bool isArdoMoru() const { return false; }
    virtual void setGroupSize(int /*size*/) {}
    /// Whether it also greets the moru of the other board.
    virtual bool hasGlobalStatus() const { return false; }

    /// One of its bullets arrived. The moru may have left the board by then.
    virtual void onHit(MonsterObj& monster);
    /// Its shell arrived.
    virtual void onSpecialHit(Point /*pos*/) {}
    bool drawCrit() { return getBattle().getRandom().randomInRange(_cirtChanceRate); }

    virtual void addNode(ArenaView& arena) { setNode(arena.addMoru(*this)); }
    virtual void changePos(int posIndex);
    virtual void destroy() { releaseNode(); }
    void changeAdditionAttr(ATTR attr, double delta);
    void addStatusCount(int qxType);
    void subStatusCount(int qxType);
    void lock();
    void unlock();
    void upgrade();
    void cancelTouch() const { updateRenderNode(&MoruView::cancelTouch); }

protected:
    /// Runs when the moru is built and at every grade rise, once the skill getters have their new values.
    virtual void updateSkillAttr() {}
    /// Derives the attributes from the table and the modifiers.
    virtual void updateAttr();
    void updatePerFrame() override;
    /// Fires the shot of pip `index`.
    virtual void attack(int index);
    virtual HitInfo getHitInfo();
    /// Also runs when the hit killed the monster.
    virtual void afterHit(MonsterObj& /*monster*/) {}
    virtual void onHello(MoruObj& /*other*/) {}
    /// Runs on the target of a merge, between the removals of the two moru.
    virtual void onBeMerged() {}

    /// The columns of cfg_moru_skill at this level and grade; times are in frames.
    double getSkillValue() const { return _skillValue; }
    double getSkillRate() const { return _skillRate; }
    double getSkillDuration() const { return _skillDuration; }
    double getSkillInterval() const { return _skillInterval; }
    const SkillExtraInfo& getSkillExtraInfo() const { return _skillInfo.extraInfo; }
    bool isSkillDue() const { return gMT::canBeDivided(getFrameCount(), _skillInterval); }

    /// Calls `shoot` with each pip that is due in this frame: the stars share the period evenly.
    template <class Shoot>
    void forEachDueShot(Shoot shoot)
    {
        if (_attackSpeed == 0)
            return;
        // Enough slowing auras make the period negative; the phase then takes its sign.
        int phase = getFrameCount() % _attackSpeed;
        if (_attackSpeed < 0 && phase != 0)
            phase += _attackSpeed;
        for (int index = 1; index <= _star; ++index)
            if (phase == (index - 1) * _attackInterval)
                shoot(index);
    }

    /// Floors it, and spaces the shots.
    void setAttackPeriod(double frames);
    /// A "random" type draws here, even on an empty road.
    MonsterObj* getTarget();
    /// Draws crit, then fatal, and leaves the damage at 0.
    HitInfo getBaseHitInfo();
    HitInfo makeSkillHit(double damage) const { return {.damage = damage, .fromType = _qxType}; }
    void playSkillEffect(Point pos, int value = 0);

    /// Another moru of the same star.
    bool isPeer(const MoruObj& other) const { return &other != this && other._star == _star; }
    /// A peer with room for one more star.
    bool canRaise(const MoruObj& other) const { return isPeer(other) && _star < MAX_STAR_NUM; }
    /// The first half of a merge: both leave the board, and the target's hook runs.
    void removeForMerge(MoruObj& other);

    /// Records the aura under its host's cell, in place of any earlier record.
    void giveStatus(MoruObj& host, DurativeStatus status);
    /// Ends the aura recorded under that moru's cell.
    void takeStatusBack(const MoruObj& host);

    double _attack = 0;
    double _fatalRate = 0;
    double _cirtChanceRate = 0;
    double _cirtDamageRate = 0;

private:
    void readSkillNumbers();
    bool isNextTo(const MoruObj& other) const;
    double getAddition(ATTR attr) const { return _additionAttrRateList[static_cast<std::size_t>(attr)]; }

    int _attackSpeed = 0;
    int _attackInterval = 0;
    int _star;
    int _qxType;
    int _grade;
    int _level;
    int _posIndex;

    double _skillValue = 0;
    double _skillRate = 0;
    double _skillDuration = 0;
    double _skillInterval = 0;

    const MoruRow& _cfgInfo;
    const MoruSkillRow& _skillInfo;
    std::array<double, 4> _additionAttrRateList{RATE_VALUE, RATE_VALUE, 0, 0};

    /// The auras that it carries and gives change only when moru come and go. They would make up most of the object,
    /// which every frame visits, so they live apart.
    struct Auras {
        std::array<int, MORU_TYPE_COUNT> carried{};
        std::array<std::optional<DurativeStatus>, MAX_MORU_NUM> given;
    };
    std::unique_ptr<Auras> _auras = std::make_unique<Auras>();
};

} // namespace moru
