/*
 * Shows one moru on its board: match events become effects on the icon, and the stages of a drag
 * become movements. Position and scale are animated on this node itself, while pips, spin and
 * marks belong to _ballNode. _motion tells whether a pop-in or a way back is running; until it is
 * None again, canMove() refuses a touch and scaleTo() does nothing. A way back ends in snapBack(),
 * which puts the node at rest in its object's cell.
 */
#include "battle_node/moru.h"

#include "battle_logic/battle_obj/moru_obj.h"
#include "battle_node/arena.h"
#include "battle_node/field_res.h"
#include "battle_node/moru_layer.h"
#include "battle_node/show_moru.h"
#include "host/action/actions.h"
#include "module/moru/moru_const.h"
#include "tool/logger.h"
#include "ui/tool/audio_tool.h"
#include "ui/tool/csb_effect_manager.h"
#include "ui/tool/effect_tool.h"

namespace moru {
namespace {

constexpr int SHOW_Z_ORDER = 50;
constexpr int EFFECT_Z_ORDER = 99;
constexpr int DRAGGED_Z_ORDER = 9999;

constexpr host::Size TOUCH_AREA{144, 144};
constexpr double LIFTED_SCALE = 1.1;
constexpr double HOVER_SECONDS = 0.05;
constexpr double GLIDE_SECONDS = 0.1;

} // namespace

Moru::Moru()
    : _showNode(addChild(host::make(), SHOW_Z_ORDER)), _ballNode(_showNode.add<ShowMoru>()),
      _enterEffNode(_showNode, field_res::MORU_ENTER, EFFECT_Z_ORDER),
      _upgradeEffNode(_showNode, field_res::MORU_UPGRADE, EFFECT_Z_ORDER)
{}

void Moru::reinit()
{
    _ballNode.setData(getObj().getType(), getObj().getStar());
    getContext().dealWithEffetForm(_showNode);
    snapBack();
}

void Moru::onEnter()
{
    _motion = Motion::PoppingIn;
    gUITool::moruPop(*this, [this] { _motion = Motion::None; });
    getContext().addParticle(gEffectTool::createMoruEnterEffect(getColorGroup(), getPosition()));
    _enterEffNode.play();
    gAudioTool::playBallBornEffect();
}

// The layer keeps plain pointers to the dragged and the targeted moru, so it has to let go of this
// one before the node is cleaned. Cancelling a drag also calls snapBack(), which reads the object.
void Moru::cleanNodeSelf()
{
    if (getParent())
        getLayer().forget(*this);
    ObjectNode::cleanNodeSelf();
}

void Moru::beforeRecycle()
{
    // The marks stay attached and are only hidden; a group size of 1 ends the emblem's endless
    // spin.
    _ballNode.hideAllStatus();
    _ballNode.rotateIcon(1);
    _ballNode.setEnable(true);
    _enterEffNode.stop();
    _upgradeEffNode.stop();
}

MoruLayer& Moru::getLayer() const
{
    return dynamic_cast<MoruLayer&>(*getParent());
}

host::Color Moru::getColorGroup() const
{
    return moru_const::COLOR_GROUP(getObj().getType());
}

int Moru::getPosIndex() const
{
    return getObj().getPosIndex();
}

bool Moru::canOperate(const Moru& other) const
{
    return getObj().canOperate(other.getObj());
}

bool Moru::canMove() const
{
    return _motion == Motion::None && !getObj().isLocked();
}

bool Moru::isTouchedAt(host::Vec2 worldPoint) const
{
    // Measured in node space, so at a scale of 1.1 the half width of 72 reaches 79.2 in the layer.
    return host::Rect::around({}, TOUCH_AREA).contains(convertToNodeSpace(worldPoint));
}

void Moru::scaleTo(double seconds, double scale)
{
    // A pop-in or a way back has to run to its end, or the moru could never be picked up again.
    if (_motion != Motion::None)
        return;
    stopAllActions();
    runAction(host::scaleTo(seconds, scale));
}

void Moru::pickUp()
{
    scaleTo(GLIDE_SECONDS, LIFTED_SCALE);
}

void Moru::raise()
{
    setLocalZOrder(DRAGGED_Z_ORDER);
}

void Moru::onClick() const
{
    gLogger::log("%sonClick!", getObj().getName());
}

void Moru::dropOn(const Moru& target)
{
    const double keyFrameSeconds = getObj().getBattle().getSettings().idealServerTimeInterval();
    // The spawned actions last as long as the delay, the longest of them. With an interval of 0.1
    // s the moru has shrunk into the target at 0.1 s, stays gone until 0.2 s and is back in its
    // cell at 0.3 s.
    glideBackAfter(host::spawn(host::moveTo(keyFrameSeconds, target.getPosition()), host::scaleTo(keyFrameSeconds, 0),
                               host::delay(2 * keyFrameSeconds)));
}

void Moru::glideBackAfter(host::Action first)
{
    stopAllActions();
    // Keeps the moru from being picked up or rescaled until the last step calls snapBack(), which
    // reads the cell again in case it has changed on the way.
    _motion = Motion::MovingBack;
    runAction(host::sequence(
        std::move(first),
        host::spawn(host::moveTo(GLIDE_SECONDS, toVec2(getObj().getPos())), host::scaleTo(GLIDE_SECONDS, 1)),
        host::call([this] { snapBack(); })));
}

void Moru::snapBack()
{
    stopAllActions();
    // Has to be cleared here, since stopping a way back also drops the call at its end that would
    // have done it.
    _motion = Motion::None;
    setName(T("moru-%d-%d", getSideIndex(), getPosIndex()));
    setPosition(getObj().getPos());
    setScale(1);
    setLocalZOrder(NORMAL_Z_ORDER);
}

void Moru::setTargeted(bool isTarget)
{
    scaleTo(HOVER_SECONDS, isTarget ? LIFTED_SCALE : 1);
}

void Moru::setEnable(bool enable)
{
    _ballNode.setEnable(enable);
}

void Moru::attack(int index)
{
    // Seven stars all fire from the one big pip.
    _ballNode.attack(getObj().getStar() == MAX_STAR_NUM ? MAX_STAR_NUM : index);
    if (getContext().isSelf())
        gAudioTool::playBattleAtkEffect();
}

void Moru::attackBeam(int index, Point from, Point to)
{
    attack(index);
    for (const std::string& name : getObj().getCfgInfo().csbEffect) {
        const host::NodePtr beam = csb_effect_manager().create(name);
        // The child named after the effect with "_1" gives the beam's length; an effect without
        // one adds no beam.
        if (const host::Node* ray = beam->findNode(name + "_1"))
            getContext().addBeam(beam, ray->getContentSize().width, from, to);
    }
    getContext().addSpriteFrame(field_res::BULLET_BOOM, toVec2(to), getColorGroup());
}

void Moru::onStatusChange(int qxType, bool on)
{
    _ballNode.onStatusChange(qxType, on);
}

void Moru::onConnectCountChange(int count)
{
    _ballNode.rotateIcon(count);
}

void Moru::onLock()
{
    _ballNode.onStatusChange(ShowMoru::LOCK, true);
}

void Moru::onUnlock()
{
    _ballNode.onStatusChange(ShowMoru::LOCK, false);
}

void Moru::afterChangePos()
{
    // If this moru is being dragged, that ends the drag before the node is put into its new cell.
    getLayer().forget(*this);
    snapBack();
}

void Moru::cancelTouch()
{
    getLayer().onTouchEnd(true);
}

} // namespace moru
