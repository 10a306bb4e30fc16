// An arena's layers and the nodes of its objects. The effects are in arena_effects.cpp.

#include "battle_node/arena.h"

#include "battle_logic/battle_obj/monster_obj.h"
#include "battle_node/battle_node_pool.h"
#include "battle_node/bullet.h"
#include "battle_node/creature.h"
#include "battle_node/monster.h"
#include "battle_node/moru.h"
#include "battle_node/moru_layer.h"
#include "battle_node/shadow_cloned.h"

#include <cmath>

namespace moru {
namespace {

/// Above the board art.
constexpr int ROOT_Z_ORDER = 50;

namespace LAYER {
// These values only rank siblings under the same root. Moru and monsters share the middle root,
// and skills, bullets and effects the top one; creatures lie below them all, despite their 300,
// because their root hangs in the bottom node.
constexpr int MORU = 100;
constexpr int MONSTER = 150;
constexpr int CREATURE = 300;
constexpr int MORU_SKILL = 400;
constexpr int BULLUT = 500;
constexpr int EFFECT = 999;
} // namespace LAYER

constexpr int FRONT = 9999;
constexpr int AFTERIMAGE_Z_ORDER = 999;

host::Node& addLayer(host::Node& parent, std::string name, int zOrder)
{
    host::Node& layer = parent.addChild(host::make(), zOrder);
    layer.setName(std::move(name));
    return layer;
}

} // namespace

// The roots are declared before the layers, so they exist by the time the layers are added to
// them. Both are kept as plain references, so they must stay attached; cleanUp empties the layers
// and never removes them.
Arena::Arena(const ArenaParents& parents, BattleNodePool& pool, bool isSelf, const DamageRoom& damageRoom)
    : _pool(pool), _isSelf(isSelf), _damageRoom(damageRoom),
      _topNode(parents.topNode.addChild(host::make(), ROOT_Z_ORDER)),
      _midNode(parents.midNode.addChild(host::make(), ROOT_Z_ORDER)),
      _botNode(parents.botNode.addChild(host::make(), ROOT_Z_ORDER)),
      _creatureLayer(addLayer(_botNode, "creatureLayer", LAYER::CREATURE)),
      _moruLayer(_midNode.addChild(host::make<MoruLayer>(isSelf), LAYER::MORU)),
      _monsterLayer(addLayer(_midNode, "monsterLayer", LAYER::MONSTER)),
      _moruSkillLayer(addLayer(_topNode, "moruSkillLayer", LAYER::MORU_SKILL)),
      _bulletLayer(addLayer(_topNode, "bulletLayer", LAYER::BULLUT)),
      _effectLayer(addLayer(_topNode, "effectLayer", LAYER::EFFECT))
{}

void Arena::orientRoots() const
{
    for (host::Node* root : {&_topNode, &_midNode, &_botNode})
        dealWithEffetForm(*root);
}

void Arena::dealWithEffetForm(host::Node& node) const
{
    // The far root is turned by 180 degrees, so a node inside it turned by another 180 ends at 360
    // and reads upright. Any rotation that the node had is overwritten.
    node.setRotation(_isSelf ? 0 : 180);
}

void CoArena::dealWithEffetForm(host::Node& node) const
{
    // Only the sign changes: 0.5 becomes -0.5 on the far side, and a second call leaves it there.
    // Inside the mirrored root the two flips cancel out.
    node.setScaleY(std::copysign(node.getScaleY(), isSelf() ? 1 : -1));
}

template <class N, class Obj>
N* Arena::addObjectNode(const std::shared_ptr<N>& node, const Obj& obj, host::Node& layer, int zOrder)
{
    node->setContext(*this);
    node->setObj(obj);
    // The pointer returned does not keep the node alive.
    return &layer.addChild(node, zOrder);
}

MoruView* Arena::addMoru(const MoruObj& moru)
{
    return addObjectNode(_pool.get<Moru>(), moru, _moruLayer, Moru::NORMAL_Z_ORDER);
}

ShadowClonedView* Arena::addShadowCloned(const ShadowClonedObj& clone)
{
    // Never set upright: it has to point at the spot that it hits.
    return addObjectNode(host::make<ShadowCloned>(), clone, _moruSkillLayer, AFTERIMAGE_Z_ORDER);
}

BulletView* Arena::addBullet(const BulletObj& bullet)
{
    return addObjectNode(_pool.get<Bullet>(), bullet, _bulletLayer, FRONT);
}

BulletView* Arena::addSpecialBullet(const BulletObj& shell)
{
    return addObjectNode(host::make<SpecialBullet>(), shell, _bulletLayer, FRONT);
}

CreatureView* Arena::addCreature(const BaseCreatureObj& creature)
{
    return addObjectNode(_pool.get<Creature>(), creature, _creatureLayer, 0);
}

MonsterView* Arena::addMonster(const MonsterObj& monster)
{
    // A boss gets a fresh node; other monsters draw theirs from the pool.
    const std::shared_ptr<Monster> node = monster.isBoss() ? host::make<Boss>() : _pool.get<Monster>();
    return addObjectNode(node, monster, _monsterLayer, -FRONT);
}

void Arena::cleanUp()
{
    // The pool has to forget its sprites, since the effect layer that holds them is emptied below.
    _effectPool.cleanUp();
    // Handled apart from the loop because a MoruLayer pointer would not deduce to the same type as
    // the others in its list.
    _moruLayer.removeAllChildren();
    for (host::Node* layer : {&_creatureLayer, &_monsterLayer, &_moruSkillLayer, &_bulletLayer, &_effectLayer})
        layer->removeAllChildren();
}

} // namespace moru
