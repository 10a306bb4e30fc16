// The effects that the simulation, the nodes and the display queues play in an arena.

#include "battle_node/arena.h"
#include "battle_node/battle_node.h"
#include "battle_node/field_res.h"
#include "battle_node/number_label.h"
#include "battle_node/show_moru.h"
#include "data/cfg_moru.h"
#include "host/action/actions.h"
#include "module/moru/moru_const.h"
#include "ui/tool/csb_effect_manager.h"
#include "ui/tool/effect_tool.h"

#include <cmath>
#include <numbers>

namespace moru {
namespace {

constexpr int SP_MAKER_TYPE = 10;

constexpr int STAR_STRIKE_Z_ORDER = 999;
constexpr int BOSS_STRIKE_Z_ORDER = 9999;
/// Seen from the struck moru; beyond the screen's top right corner.
constexpr host::Vec2 BOSS_STRIKE_START{900, 1600};

/// The rotation that points a node's top along the vector.
double degreesFromUp(host::Vec2 vector)
{
    return std::atan2(vector.x, vector.y) * 180 / std::numbers::pi;
}

host::NodePtr createSpGain(int value)
{
    auto holder = host::make();
    host::Node& flyer = holder->add();
    // The text is as dark as the board that it rises over.
    for (const double height : {110, 70})
        flyer.add<host::Sprite>(field_res::GLOW).setContentSize({300, height});
    host::Label& label = flyer.addChild(createNumberLabel(FLYING_FONT_SIZE));
    label.setColor(moru_const::COLOR_GROUP(SP_MAKER_TYPE));
    label.setString(T("SP +%d", value));
    flyer.runAction(host::sequence(host::moveBy(1, {0, 80}), host::fadeOut(0.1),
                                   host::call([&done = *holder] { done.removeFromParent(); })));
    return holder;
}

/// Plays the last effect of a strike, which takes the whole strike away when it ends.
void endStrike(host::Node& holder, std::string_view effect)
{
    holder.addChild(csb_effect_manager().create(effect, false, [&holder] { holder.removeFromParent(); }));
}

} // namespace

void Arena::addOtherEffectNode(const host::NodePtr& node, bool toCreatureLayer)
{
    (toCreatureLayer ? _creatureLayer : _moruSkillLayer).addChild(node);
    dealWithEffetForm(*node);
}

void Arena::addBeam(const host::NodePtr& beam, double length, Point from, Point to)
{
    const host::Vec2 back = toVec2(from) - toVec2(to);
    beam->setRotation(degreesFromUp(back));
    beam->setScaleY(back.length() / length);
    beam->setPosition(toVec2(from));
    _moruSkillLayer.addChild(beam);
}

void Arena::addDamageFlyNum(const host::NodePtr& node)
{
    dealWithEffetForm(*node);
    // Pooled bursts keep their old place among the children, so only a z-order keeps every number readable.
    _effectLayer.addChild(node, 1);
}

void Arena::addUpright(const host::NodePtr& effect, Point pos, int zOrder)
{
    dealWithEffetForm(*effect);
    effect->setPosition(toVec2(pos));
    _effectLayer.addChild(effect, zOrder);
}

host::Sprite& Arena::addSpriteFrame(std::string_view name, host::Vec2 pos, host::Color color)
{
    host::Sprite& sprite = _effectPool.getSprite();
    sprite.setPosition(pos);
    sprite.setColor(color);
    sprite.runAction(host::sequence(gEffectTool::createBattleSpriteFrame(name).value_or(host::Action()),
                                    host::call([this, &sprite] { _effectPool.recycleSprite(sprite); })));
    return sprite;
}

void Arena::addMoruSkillEffect(int qxType, Point pos, int value)
{
    const MoruRow& row = loadCfg<cfg_moru>().at(qxType);
    for (const std::string& name : row.spriteFrame)
        dealWithEffetForm(addSpriteFrame(name, toVec2(pos)));
    for (const std::string& name : row.particle)
        addUpright(gEffectTool::createParticle(name), pos);
    for (const std::string& name : row.csbEffect)
        addUpright(csb_effect_manager().create(name), pos);
    if (qxType == SP_MAKER_TYPE)
        addUpright(createSpGain(value), pos);
}

void Arena::createBossHitEffect(const MoruBuildInfo& info, Point pos)
{
    const auto holder = host::make();
    auto& icon = holder->add<ShowMoru>();
    icon.setData(info.qxType, info.star);

    host::Node& projectile = holder->add();
    projectile.setPosition(BOSS_STRIKE_START);
    projectile.setRotation(degreesFromUp(BOSS_STRIKE_START));
    auto& sprite = projectile.add<host::Sprite>(field_res::BOSS_STRIKE);
    sprite.setAnchorPoint({0.5, 0.2});
    projectile.addChild(gEffectTool::createParticle(field_res::BOSS_STRIKE_PARTICLE));
    holder->addChild(csb_effect_manager().create(field_res::BOSS_STRIKE_AIM));

    const auto arrive = [&strike = *holder, &sprite, &icon] {
        endStrike(strike, field_res::BOSS_STRIKE_HIT);
        sprite.setVisible(false);
        icon.setVisible(false);
    };
    projectile.runAction(host::sequence(host::moveTo(0.8, {}), host::call(arrive)));
    addUpright(holder, pos, BOSS_STRIKE_Z_ORDER);
}

void Arena::createSubStarEffect(const MoruBuildInfo& info, Point pos, Point fromPos)
{
    const auto holder = host::make();
    // The cell may be empty by now; the icon stands in for the moru until the strike has landed.
    if (info.star == 1)
        holder->add<ShowMoru>().setData(info.qxType, info.star);
    holder->addChild(csb_effect_manager().create(field_res::STAR_STRIKE_AIM));

    const host::Vec2 from = getOpponentPos(fromPos);
    host::Node& projectile =
        _effectLayer.addChild(csb_effect_manager().create(field_res::STAR_STRIKE, true), STAR_STRIKE_Z_ORDER + 1);
    projectile.setPosition(from);
    projectile.setRotation(degreesFromUp(toVec2(pos) - from));

    const auto arrive = [&strike = *holder, &projectile] {
        endStrike(strike, field_res::STAR_STRIKE_HIT);
        projectile.stopAllActions();
        csb_effect_manager().recycleCsbNode(projectile);
    };
    projectile.runAction(host::sequence(host::moveTo(0.4, toVec2(pos)), host::call(arrive)));
    addUpright(holder, pos, STAR_STRIKE_Z_ORDER);
}

} // namespace moru
