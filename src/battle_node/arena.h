/// One side of the field: the layers that hold its moru, monsters, bullets, creatures and effects.
#pragma once

#include "battle_logic/battle_view.h"
#include "battle_node/battle_effect_pool.h"
#include "battle_node/damage_fly_num.h"

namespace moru {

class BattleNodePool;
class MoruLayer;

/// The map layer's three nodes at the battle centre. Both sides hang in them, so that one side's monsters never cover
/// the other's effects.
struct ArenaParents {
    host::Node& topNode;
    host::Node& midNode;
    host::Node& botNode;
};

/// A side of a duel. Its coordinates are the simulation's; the far side is turned by 180 degrees as a whole, and
/// whatever has an upright is turned back. The parents and the pool must outlive it.
class Arena : public ArenaView {
public:
    Arena(const ArenaParents& parents, BattleNodePool& pool, bool isSelf, const DamageRoom& damageRoom);

    /// Turns or mirrors the side as a whole. It is the move that sets a node in it upright again, so it is virtual
    /// and cannot be part of the construction.
    void orientRoots() const;

    bool isSelf() const { return _isSelf; }

    /// Makes a node of this side read upright on the screen.
    virtual void dealWithEffetForm(host::Node& node) const;
    /// A point of the other side in this side's coordinates.
    virtual host::Vec2 getOpponentPos(Point pos) const { return {-pos.x, -pos.y}; }

    MoruView* addMoru(const MoruObj& moru) final;
    ShadowClonedView* addShadowCloned(const ShadowClonedObj& clone) final;
    BulletView* addBullet(const BulletObj& bullet) final;
    BulletView* addSpecialBullet(const BulletObj& shell) final;
    CreatureView* addCreature(const BaseCreatureObj& creature) final;
    MonsterView* addMonster(const MonsterObj& monster) final;

    void addMoruSkillEffect(int qxType, Point pos, int value) final;
    void createBossHitEffect(const MoruBuildInfo& info, Point pos) final;
    void createSubStarEffect(const MoruBuildInfo& info, Point pos, Point fromPos) final;

    /// Upright, above the moru and monsters or, for the creature layer, below them.
    void addOtherEffectNode(const host::NodePtr& node, bool toCreatureLayer = false);
    /// Stretches a layout that runs down from its origin for `length` between the two points.
    void addBeam(const host::NodePtr& beam, double length, Point from, Point to);
    void addParticle(const host::NodePtr& node) { _effectLayer.addChild(node); }
    void addDamageFlyNum(const host::NodePtr& node);
    const DamageRoom& getDamageRoom() const { return _damageRoom; }
    /// Plays a row of cfg_battle_sprite_frame once. The sprite is the caller's to turn, but not to keep.
    host::Sprite& addSpriteFrame(std::string_view name, host::Vec2 pos, host::Color color = host::Color::white());

    void cleanUp() final;

private:
    template <class N, class Obj>
    N* addObjectNode(const std::shared_ptr<N>& node, const Obj& obj, host::Node& layer, int zOrder);
    void addUpright(const host::NodePtr& effect, Point pos, int zOrder = 0);

    BattleNodePool& _pool;
    bool _isSelf;
    DamageRoom _damageRoom;

    host::Node& _topNode;
    host::Node& _midNode;
    host::Node& _botNode;

    host::Node& _creatureLayer;
    MoruLayer& _moruLayer;
    host::Node& _monsterLayer;
    host::Node& _moruSkillLayer;
    host::Node& _bulletLayer;
    host::Node& _effectLayer;

    BattleEffectPool _effectPool{_effectLayer};
};

/// A side of a co-operative match. The far one is mirrored top to bottom, so that both roads run into the shared lane.
class CoArena final : public Arena {
public:
    using Arena::Arena;

    void dealWithEffetForm(host::Node& node) const override;
    host::Vec2 getOpponentPos(Point pos) const override { return {pos.x, -pos.y}; }
};

} // namespace moru
