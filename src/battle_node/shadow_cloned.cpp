/*
 * Anchors its sprite at (0.5, 0), the middle of one edge, so that the node's rotation swings it
 * around the centre.
 */
#include "battle_node/shadow_cloned.h"

#include "battle_logic/battle_obj/shadow_cloned_obj.h"
#include "battle_node/field_res.h"
#include "host/node/sprite.h"

namespace moru {

ShadowCloned::ShadowCloned()
{
    add<host::Sprite>(field_res::AFTERIMAGE).setAnchorPoint({0.5, 0});
}

void ShadowCloned::reinit()
{
    setPosition(getObj().getCenterPos());
    setRotation(getObj().getDegrees());
}

} // namespace moru
