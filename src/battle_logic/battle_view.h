/// Everything a match says to the outside. It only ever tells and never asks, so it runs the same with and without a
/// screen. Each message does nothing unless overridden. Messages arrive in the middle of a logic frame: a receiver may
/// read the match, but must not advance, clean up or destroy it.
#pragma once

#include "battle_logic/monster_const.h"
#include "tool/math_tool.h"

#include <optional>

namespace moru {

class BaseCreatureObj;
class BulletObj;
class MonsterObj;
class MoruObj;
class ShadowClonedObj;

/// What a moru is built from.
struct MoruBuildInfo {
    int qxType = 0;
    int sideIndex = 0; ///< 0 for a deck template.
    int star = 1;
    int grade = 1;
    int level = 1;
    int posIndex = 0; ///< 0 for a deck template.

    bool operator==(const MoruBuildInfo&) const = default;
};

/// One hit on a monster. A plain value, so a display queue may keep it after the moru has gone.
struct HitInfo {
    /// Offered by the hitter; the monster overwrites it with the HP it lost.
    double damage = 0;
    int fromType = 0; ///< The type of the moru that the hit is credited to.
    bool isCrit = false;
    bool isFatal = false;
};

/// The picture of one battle object. The object stays valid from the arena's add call until cleanNodeSelf, and the
/// view has to last as long.
class ObjectView {
public:
    virtual ~ObjectView() = default;

    virtual void setPosition(Point /*pos*/) {}
    /// The last message: the object has left the battle.
    virtual void cleanNodeSelf() {}
};

class MoruView : public ObjectView {
public:
    /// A bullet left pip `index` (always 1 at seven stars).
    virtual void attack(int /*index*/) {}
    /// Type 19's attack: a beam from pip `index` to the target.
    virtual void attackBeam(int /*index*/, Point /*from*/, Point /*to*/) {}
    /// The mark of a moru type appears or goes: an aura (11, 14, 29, 41) or the moru's own skill (24, 34, 38).
    /// The same state may be sent twice.
    virtual void onStatusChange(int /*qxType*/, bool /*on*/) {}
    /// Type 26's status: the size of its resonance group.
    virtual void onConnectCountChange(int /*count*/) {}
    virtual void upgrade() {}
    virtual void onLock() {}
    virtual void onUnlock() {}
    /// Follows the setPosition of a move to another cell.
    virtual void afterChangePos() {}
    /// The board is about to change under the player's finger: end any drag without a command.
    virtual void cancelTouch() {}
};

class MonsterView : public ObjectView {
public:
    /// Before any HP is lost.
    virtual void onBeHit(const HitInfo& /*hit*/) {}
    /// After the loss, which is the hit's damage, and before a possible death.
    virtual void subHp(const HitInfo& /*hit*/) {}
    /// The first status of a kind arrived, or the last one left.
    virtual void onStatusChange(StatusKind /*kind*/, bool /*on*/) {}
    /// Bosses only. The step, from 1, selects the selfEffect of cfg_boss_skill.
    virtual void onUseSkill(MONSTER_TYPE /*bossType*/, int /*step*/) {}
};

class BulletView : public ObjectView {
public:
    /// After the hit was dealt; boom follows. Never sent for a shell.
    virtual void onHit(const MonsterObj& /*target*/) {}
    /// The bullet still knows its target; cleanNodeSelf follows.
    virtual void boom() {}
};

class CreatureView : public ObjectView {
public:
    /// Bombs only.
    virtual void boom(bool /*isSpecial*/) {}
};

/// Its setPosition carries the centre of the afterimage's circle.
class ShadowClonedView : public ObjectView {
public:
    /// Clockwise from straight up, every frame.
    virtual void setRotation(double /*degrees*/) {}
};

/// One side of the screen. Each add call makes or borrows a node for the object, which already has its position and
/// HP, and returns the view that gets its messages, or null to show nothing. The arena keeps the ownership.
class ArenaView {
public:
    virtual ~ArenaView() = default;

    virtual MoruView* addMoru(const MoruObj& /*moru*/) { return nullptr; }
    /// One call per star, right after the addMoru of a type-36 moru.
    virtual ShadowClonedView* addShadowCloned(const ShadowClonedObj& /*clone*/) { return nullptr; }
    virtual BulletView* addBullet(const BulletObj& /*bullet*/) { return nullptr; }
    /// Type 27's shell.
    virtual BulletView* addSpecialBullet(const BulletObj& /*shell*/) { return nullptr; }
    virtual CreatureView* addCreature(const BaseCreatureObj& /*creature*/) { return nullptr; }
    /// A monster or a boss enters the road.
    virtual MonsterView* addMonster(const MonsterObj& /*monster*/) { return nullptr; }

    /// `value` is the SP that a type-10 moru made, and 0 for the other types.
    virtual void addMoruSkillEffect(int /*qxType*/, Point /*pos*/, int /*value*/) {}
    /// A boss removed this moru.
    virtual void createBossHitEffect(const MoruBuildInfo& /*info*/, Point /*pos*/) {}
    /// A type-35 moru at `fromPos` on the other board struck the cell at `pos`. `info` is the moru now in that cell
    /// or, when the cell stays empty, the struck type with one star.
    virtual void createSubStarEffect(const MoruBuildInfo& /*info*/, Point /*pos*/, Point /*fromPos*/) {}

    /// The match was cleaned up; every view has had its cleanNodeSelf.
    virtual void cleanUp() {}
};

/// A damage number waiting to be shown.
struct DamageFlyNumRecord {
    HitInfo hitInfo;
    double offsetX = 0;
    double offsetY = 0;
    int sideInde = 0;
    double num = 0;
    int monsterId = 0;
};

/// A bullet burst waiting to be shown.
struct EffectQueueRecord {
    int colorKey = 0; ///< The bullet's moru type.
    const char* effectType = "bullet_boom";
    double x = 0;
    double y = 0;
    ArenaView* context = nullptr;
    std::optional<int> monsterId;
    bool noTarget = false;
};

/// The course of the match, for whoever drives it. The battle scene turns these into the events named here.
class BattleListener {
public:
    virtual ~BattleListener() = default;

    /// BATTLE_PLAYER_HP_CHANGE.
    virtual void onHpChange(int /*side*/) {}
    /// BATTLE_PLAYER_SP_CHANGE.
    virtual void onSpChange(int /*side*/) {}
    /// BATTLE_UPGRADE_MORU.
    virtual void onUpgradeMoru(int /*side*/) {}
    /// BATTLE_SECOND_HEARTBEAT. A co-operative wave has no end frame.
    virtual void onSecondHeartbeat(int /*frame*/, std::optional<int> /*roundEndFrame*/) {}
    /// BATTLE_ENTER_BOSS_STAGE: the bosses are on the road and the match waits for realEnterBossStage.
    virtual void onEnterBossStage() {}
    /// Both sides have cleared the boss stage or the wave: the match data store's bossOver.
    virtual void onBossOver() {}
    /// BATTLE_TRY_OVER, once a match.
    virtual void onTryOver(int /*losingSide*/) {}
    /// A logic frame has run to its end.
    virtual void onFrameEnd() {}

    /// The two display queues. Nodes reach them through the battle manager of their object.
    virtual void addDamage(const DamageFlyNumRecord& /*record*/) {}
    virtual void addEffect(const EffectQueueRecord& /*record*/) {}
};

} // namespace moru
