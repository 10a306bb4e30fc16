/*
 * Shows a monster or boss and the hits it takes. Each move also refreshes the draw order and the
 * hit points. A damage number takes a detour: `subHp` sends a record to the match, the damage
 * queue picks some of them later, and `addDamageFlyNum` launches those from here. Marks and the
 * type 22 effect are built when first needed, then only hidden, so that a pooled node keeps them.
 */
#include "battle_node/monster.h"

#include "battle_logic/battle_obj/monster_obj.h"
#include "battle_node/arena.h"
#include "battle_node/damage_fly_num.h"
#include "battle_node/field_res.h"
#include "battle_node/number_label.h"
#include "data/cfg_monster.h"
#include "host/action/actions.h"
#include "ui/tool/csb_effect_manager.h"
#include "ui/tool/tweens.h"

#include <utility>

namespace moru {
namespace {

// Layers within `_showNode`; the status marks, from 10 to 80, fit between the first two.
constexpr int SPRITE_Z_ORDER = 1;
constexpr int HIT_EFFECT_Z_ORDER = 100;
constexpr int FRONT_Z_ORDER = 999;

constexpr int MARKING_TYPE = 22;
/// The corner of the square in which the damage queue scatters the numbers.
constexpr double DAMAGE_OFFSET = -25;

} // namespace

Monster::Monster()
    : _showNode(add()), _sprite(_showNode.addChild(host::make<host::Sprite>(), SPRITE_Z_ORDER)),
      _hpLab(_showNode.addChild(createNumberLabel(HP_FONT_SIZE), FRONT_Z_ORDER))
{}

Monster* Monster::of(const MonsterObj& monster)
{
    return dynamic_cast<Monster*>(monster.getNode());
}

void Monster::reinit()
{
    _sprite.setTexture(getObj().getBgImg());
    // Its last monster may have faded into a boss.
    setOpacity(255);
    getContext().dealWithEffetForm(_showNode);
    setPosition(getObj().getPos());
}

void Monster::popIn(double seconds)
{
    setScale(0.1);
    gUITool::scaleTo(*this, 1, seconds);
}

void Monster::onEnter()
{
    popIn(0.2);
    if (getObj().getType() != MONSTER_TYPE::SP_MONSTER)
        return;
    const bool isCoMap = getObj().getBattle().getMap().isCoMap();
    const auto effect =
        csb_effect_manager().create(isCoMap ? field_res::CO_SP_MONSTER_ENTER : field_res::SP_MONSTER_ENTER);
    effect->setPosition(getPosition());
    getContext().addOtherEffectNode(effect);
}

void Monster::beforeRecycle()
{
    for (host::Sprite* mark : _statusNodeList)
        if (mark)
            mark->setVisible(false);
    if (_status22)
        _status22->stop();
}

void Monster::setPosition(Point pos)
{
    ObjectNode::setPosition(pos);
    // A monster with a larger distance is drawn over the others. Fractions are cut, so 12.7 and
    // 12.2 share order 12.
    setLocalZOrder(static_cast<int>(getObj().getDistance()));
    // A boss that heals sends no message of its own.
    updateHp();
}

void Monster::updateHp()
{
    const double hp = getObj().getHp();
    // Runs at every move, so the label is redrawn only when the value differs: 100 to 100 does
    // nothing, 100 to 80 redraws.
    if (std::exchange(_shownHp, hp) != hp)
        showNumber(_hpLab, hp);
}

void Monster::onBeHit(const HitInfo& hit)
{
    if (hit.fromType != MARKING_TYPE)
        return;
    if (!_status22)
        _status22.emplace(_showNode, field_res::TYPE_22_HIT, HIT_EFFECT_Z_ORDER);
    // Hits that land while the effect plays do not restart it.
    if (!_status22->isPlaying())
        _status22->play();
}

void Monster::subHp(const HitInfo& hit)
{
    updateHp();
    // The position is taken now, so the number starts near where the hit landed even if the
    // monster has moved on.
    getObj().getBattle().addDamageFlyNum({.hitInfo = hit,
                                          .offsetX = getPosition().x + DAMAGE_OFFSET,
                                          .offsetY = getPosition().y + DAMAGE_OFFSET,
                                          .sideInde = getSideIndex(),
                                          .num = hit.damage,
                                          .monsterId = getObj().getId()});
}

void Monster::addDamageFlyNum(const std::shared_ptr<DamageFlyNum>& number, host::Vec2 at)
{
    // Added first, since `launch` converts to screen coordinates through the number's parents.
    getContext().addDamageFlyNum(number);
    // `launch` wraps the counter: with 4 lanes, count 4 is back in lane 0.
    number->launch(at, _sprite.getBoundingBox(), _nextDamageLane++, getContext().getDamageRoom());
}

void Monster::onStatusChange(StatusKind kind, bool on)
{
    const auto index = static_cast<std::size_t>(kind);
    // A reference to the slot, so that a mark built below is kept in the list.
    host::Sprite*& mark = _statusNodeList.at(index);
    if (!mark) {
        const field_res::StatusMark& look = field_res::STATUS_MARKS.at(index);
        mark = &_showNode.addChild(host::make<host::Sprite>(look.picture), look.zOrder);
    }
    mark->setVisible(on);
}

Boss::Boss()
{
    // On the sprite, because `popIn` brings the whole node to scale 1.
    _sprite.setScale(0.8);
}

// Replaces `Monster::onEnter`: a boss grows more slowly, 0.5 seconds against 0.2, without the
// entrance effect.
void Boss::onEnter()
{
    popIn(0.5);
}

void Boss::onUseSkill(MONSTER_TYPE bossType, int step)
{
    const BossSkillRow* row = loadCfg<cfg_boss_skill>().find(static_cast<int>(bossType));
    if (!row)
        return;
    if (toIndex(step) < row->selfEffect.size())
        _showNode.addChild(csb_effect_manager().create(row->selfEffect[toIndex(step)]), FRONT_Z_ORDER);
    // Independent of the step, so the gate opens at each call for this boss.
    if (bossType == MONSTER_TYPE::BOSS_4 && !row->skillEffect.empty())
        openSummoningGate(row->skillEffect.front());
}

void Boss::openSummoningGate(std::string_view effect)
{
    const auto gate = csb_effect_manager().create(effect, true);
    gate->setScale(0.5);
    gate->setPosition(toVec2(getObj().getBattle().getMap().getBornPos()));
    getContext().addOtherEffectNode(gate, true);
    // Timed on the gate itself, so that it closes even if the boss dies first.
    gUITool::delayCallFunc(*gate, 2.2, [&node = *gate] { csb_effect_manager().recycleCsbNode(node); });
}

} // namespace moru
