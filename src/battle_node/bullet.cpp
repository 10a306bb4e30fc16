/*
 * Shows shots in flight and reports their bursts. A pooled `Bullet` draws no burst itself: `boom`
 * sends a record that the effect queue may show later or drop. `SpecialBullet` instead borrows a
 * shell effect, which it hands back before it retires.
 */
#include "battle_node/bullet.h"

#include "battle_logic/battle_obj/bullet_obj.h"
#include "battle_logic/battle_obj/monster_obj.h"
#include "battle_node/arena.h"
#include "battle_node/field_res.h"
#include "module/moru/moru_const.h"
#include "ui/tool/audio_tool.h"
#include "ui/tool/csb_effect_manager.h"

namespace moru {

Bullet::Bullet() : _sprite(add<host::Sprite>(field_res::BULLET))
{
    add<host::Sprite>(field_res::BULLET_LIGHT);
}

void Bullet::reinit()
{
    // The tint stays on a reused sprite, so it is set only when the type differs from the last
    // one.
    if (_lastType != getObj().getType()) {
        _lastType = getObj().getType();
        _sprite.setColor(moru_const::COLOR(_lastType));
    }
    setPosition(getObj().getPos());
}

void Bullet::onHit(const MonsterObj& target)
{
    if (target.getBattle().isSelfIndex(target.getSideIndex()))
        gAudioTool::playBattleHitEffect();
}

void Bullet::boom()
{
    const BulletObj& bullet = getObj();
    const MonsterObj* target = bullet.getTarget();
    // With neither a target nor `noTarget`, the queue drops this record.
    bullet.getBattle().addEffectToQueue({.colorKey = _lastType,
                                         .x = bullet.getPos().x,
                                         .y = bullet.getPos().y,
                                         .context = &getContext(),
                                         .monsterId = target ? std::optional(target->getId()) : std::nullopt,
                                         .noTarget = bullet.checkNoTarget()});
}

SpecialBullet::SpecialBullet() : _effect(csb_effect_manager().create(field_res::SHELL, true))
{
    addChild(_effect);
}

void SpecialBullet::reinit()
{
    getContext().dealWithEffetForm(*_effect);
    setPosition(getObj().getPos());
}

void SpecialBullet::cleanNodeSelf()
{
    // Hands the shell back only while it is still a child here.
    if (_effect->getParent() == this)
        csb_effect_manager().recycleCsbNode(*_effect);
    ObjectNode::cleanNodeSelf();
}

} // namespace moru
