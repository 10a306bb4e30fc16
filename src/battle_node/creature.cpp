/*
 * Draws a trap from its simulation object. Since the node is pooled, `reinit` and `onEnter` set
 * texture, rotation, position and scale afresh for each trap.
 */
#include "battle_node/creature.h"

#include "battle_logic/battle_obj/creature_obj.h"
#include "battle_node/arena.h"
#include "battle_node/field_res.h"
#include "tool/language.h"
#include "ui/tool/csb_effect_manager.h"
#include "ui/tool/tweens.h"

namespace moru {

void Creature::reinit()
{
    const BaseCreatureObj& creature = getObj();
    _sprite.setTexture(T("creature/%s.png", creature.getResName()));
    // A bomb stays upright, and needs the explicit 0 to undo the turn of a reused sprite.
    const bool liesAlongRoad = creature.getCreatureType() != CreatureType::Bomb;
    _sprite.setRotation(liesAlongRoad ? creature.getBattle().getMap().getCreatureRotatiton(creature.getDistance()) : 0);
    setPosition(creature.getPos());
}

void Creature::onEnter()
{
    setScale(0.1);
    gUITool::scaleTo(*this, 1, 0.3);
}

void Creature::boom(bool isSpecial)
{
    // Given to the arena, so that the burst can outlast this node.
    const auto effect = csb_effect_manager().create(isSpecial ? field_res::SPECIAL_BOMB : field_res::BOMB);
    effect->setPosition(getPosition());
    getContext().addOtherEffectNode(effect);
}

} // namespace moru
