/*
 * Follows one finger at a time from pick-up to drop. A touch that starts on a movable moru sets
 * _curDraggedNode, each move looks for the moru to drop on and keeps it in _targetMoru, and
 * onTouchEnd() clears both and picks the ending: snap back, click, drop with a command, or glide
 * home. Since moru can leave during a drag, forget() has to be called before one goes, or these
 * pointers would outlive it.
 */
#include "battle_node/moru_layer.h"

#include "battle_node/moru.h"
#include "module/pto_data/battle_data.h"

#include <cmath>
#include <utility>

namespace moru {
namespace {

/// The own half of the field.
constexpr double BAND_BOTTOM = -800;
constexpr double BAND_TOP = -50;
constexpr double MOVE_THRESHOLD = 5;

} // namespace

MoruLayer::MoruLayer(bool takesTouches)
{
    setName("moruLayer");
    if (!takesTouches)
        return;
    addTouchListener({.onBegan = [this](const host::Touch& touch) { return onTouchBegan(touch); },
                      .onMoved = [this](const host::Touch& touch) { onTouchMoved(touch); },
                      .onEnded = [this](const host::Touch&) { onTouchEnd(false); },
                      .onCancelled = [this](const host::Touch&) { onTouchEnd(true); },
                      .swallow = false});
}

bool MoruLayer::isInBand(host::Vec2 worldPoint) const
{
    const double y = convertToNodeSpace(worldPoint).y;
    return BAND_BOTTOM < y && y < BAND_TOP;
}

std::vector<Moru*> MoruLayer::getMoruList() const
{
    std::vector<Moru*> list;
    for (auto child = getChildren().rbegin(); child != getChildren().rend(); ++child)
        list.push_back(&dynamic_cast<Moru&>(**child));
    return list;
}

bool MoruLayer::onTouchBegan(const host::Touch& touch)
{
    if (!isInBand(touch.location))
        return false;
    // A moru in front that can't move is passed over, so one behind it can still be picked up.
    for (Moru* moru : getMoruList()) {
        if (moru->canMove() && moru->isTouchedAt(touch.location)) {
            _curDraggedNode = moru;
            moru->pickUp();
            return true;
        }
    }
    return false;
}

void MoruLayer::onTouchMoved(const host::Touch& touch)
{
    if (!_curDraggedNode)
        return;
    if (!isInBand(touch.location)) {
        // Clears _curDraggedNode, so the later moves and the end of this touch do nothing.
        onTouchEnd(true);
        return;
    }

    const host::Vec2 point = convertToNodeSpace(touch.location);
    const host::Vec2 way = point - convertToNodeSpace(touch.start);
    // Each axis counts by itself: a way of (5, 5) is still a tap, (6, 0) is a drag. Once set,
    // _isMoved stays set even if the finger returns.
    if (std::abs(way.x) > MOVE_THRESHOLD || std::abs(way.y) > MOVE_THRESHOLD) {
        _isMoved = true;
        _curDraggedNode->raise();
    }
    _curDraggedNode->setPosition(point);

    Moru* target = nullptr;
    for (Moru* other : getMoruList()) {
        if (other == _curDraggedNode)
            continue;
        const bool fits = _curDraggedNode->canOperate(*other);
        other->setEnable(fits);
        // The enlarged target reaches into its neighbours' areas, and gives way to them.
        if (fits && other->isTouchedAt(touch.location) && (!target || target == _targetMoru))
            target = other;
    }
    setTarget(target);
}

void MoruLayer::setTarget(Moru* target)
{
    // Without this, every move over the same target would start its scaling again.
    if (target == _targetMoru)
        return;
    if (_targetMoru)
        _targetMoru->setTargeted(false);
    _targetMoru = target;
    if (_targetMoru)
        _targetMoru->setTargeted(true);
}

void MoruLayer::onTouchEnd(bool cancel)
{
    Moru* const dragged = std::exchange(_curDraggedNode, nullptr);
    if (!dragged)
        return;
    const bool wasMoved = std::exchange(_isMoved, false);
    // Kept in a local, as the next line clears the member.
    const Moru* const target = _targetMoru;
    setTarget(nullptr);
    for (Moru* moru : getMoruList())
        moru->setEnable(true);

    if (cancel) {
        dragged->snapBack();
    } else if (!wasMoved) {
        dragged->onClick();
        dragged->snapBack();
    } else if (target && dragged->canOperate(*target)) {
        dragged->dropOn(*target);
        battle_data().moveMoru(dragged->getPosIndex(), target->getPosIndex());
    } else {
        dragged->glideBack();
    }
}

// Losing the dragged moru cancels the whole drag; losing the target only unmarks it, and the drag
// goes on.
void MoruLayer::forget(const Moru& moru)
{
    if (&moru == _curDraggedNode)
        onTouchEnd(true);
    else if (&moru == _targetMoru)
        setTarget(nullptr);
}

} // namespace moru
