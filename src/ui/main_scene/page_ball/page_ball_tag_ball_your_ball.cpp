/*
 * Shows the collected moru and lets the player drag one onto a deck slot. A touch on a tile starts
 * a countdown; moving too far stops it, while holding on brings up the drag ball, locks the list
 * and rocks the slots. Moves then carry the ball along and raise the slot under it, and the end of
 * the touch sends the new deck to the server if it lies on a slot. `curItem` admits one touched
 * tile at a time, and `_touchItemIdx` holds its position in the grid.
 */
#include "ui/main_scene/page_ball/page_ball_tag_ball_your_ball.h"

#include "host/action/actions.h"
#include "host/platform.h"
#include "host/widget/list_view.h"
#include "module/network/server_stubs.h"
#include "module/pto_data/moru_data.h"
#include "module/pto_data/page_ball_data.h"
#include "tool/language.h"
#include "ui/base/page_swipe.h"
#include "ui/main_scene/page_ball/page_ball_const.h"
#include "ui/main_scene/page_ball/page_ball_panel.h"
#include "ui/main_scene/pop_layer/common_ball_information.h"
#include "ui/prefab/prefab_ball_item.h"
#include "ui/prefab/prefab_ball_small_item.h"

#include <cmath>

namespace moru {
namespace {

constexpr double hoverScale = 1.1;
constexpr double scaleSeconds = 0.05;

host::Rect slotHitRect(const BallSmallItem& slot)
{
    const PrefabCommonBall& ball = slot.ball();
    // The world transform brings in the scale and rotation of the moment, so a slot raised to 1.1
    // is also easier to hit.
    const host::Size size = ball.getNodeToWorldTransform().bounds(host::Rect::around({}, ball.getSize())).size();
    return host::Rect::around(slot.convertToWorldSpace({}), size);
}

std::vector<BallSmallItem*> deckSlots()
{
    PageBallPanel* page = PageBallPanel::ins();
    return page ? page->ballList() : std::vector<BallSmallItem*>{};
}

void shakeSlots()
{
    if (PageBallPanel* page = PageBallPanel::ins())
        for (std::size_t slot = 0; slot < page->ballList().size(); ++slot)
            page->shakeSlot(slot);
}

/// Upright and at rest.
void unShakeSlots()
{
    if (PageBallPanel* page = PageBallPanel::ins())
        for (std::size_t slot = 0; slot < page->ballList().size(); ++slot) {
            page->unShakeSlot(slot);
            // unShakeSlot does not touch the scale, so a slot raised by the drag is brought back
            // here.
            page->ballList()[slot]->runAction(host::scaleTo(scaleSeconds, 1));
        }
}

} // namespace

TagBallYourBall::TagBallYourBall(int /*number*/, host::ListView& list)
    : TagBallSection("pnl_ball_page_get_ball", "YOUR BALL", list)
{
    _imgDesc.setVisible(false);
    onClick("spbtnDesc", [this] { _imgDesc.setVisible(!_imgDesc.isVisible()); }, {.isSwallowTouch = false});
}

TagBallYourBall::~TagBallYourBall()
{
    // A pointer left behind would make onBegan refuse every later touch.
    for (const auto& [tile, touch] : _touches)
        if (curItem == touch.background)
            curItem = nullptr;
}

const std::vector<MoruClass>& TagBallYourBall::records() const
{
    return moru_data().collected();
}

void TagBallYourBall::afterLayout()
{
    int sum = 0;
    for (const MoruClass& card : moru_data().collected())
        sum += card.critDamage();
    _textCrit.setString(T("暴击伤害：%s%%", sum));
}

void TagBallYourBall::registerTile(BallItem& tile, int position)
{
    // A tile keeps its place in the grid, so what it registered still holds; keeping it lets a push arrive in the
    // middle of a drag.
    if (_touches.contains(&tile))
        return;
    TileTouch& touch = _touches[&tile];
    // The type is read at the tap, because an update may have given the tile another card.
    touch.info = gUITool::registerButton(tile.imgBtnUp1(), [&tile] { CommonBallInformation::open(tile.qxType()); });
    registerItemEvent(tile, position);
}

void TagBallYourBall::unregisterTile(BallItem& tile)
{
    const auto found = _touches.find(&tile);
    if (found == _touches.end())
        return;
    gUITool::unRegisterButton(found->second.info);
    if (found->second.background)
        found->second.background->removeTouchListener(found->second.listener);
    // A listener that is removed hears nothing more, not even the end of its touch: the drag ends here, unsent.
    if (curItem && curItem == found->second.background)
        abandonTouch();
    _touches.erase(found);
}

// Does the clearing up of onItemCancelled, but without looking for a slot under the finger.
void TagBallYourBall::abandonTouch()
{
    curItem = nullptr;
    hideDragBall();
    _touchItemIdx.reset();
    _dragShownThisTouch = false;
    setLock(false);
    unShakeSlots();
}

void TagBallYourBall::registerItemEvent(BallItem& tile, int position)
{
    host::Node& background = tile.spBallBg();
    TileTouch& entry = _touches[&tile];
    entry.background = &background;
    entry.restScale = background.getScale();
    // Copied into the callbacks, so that they return to the scale of the layout and not to one
    // caught in the middle of an animation.
    const double rest = entry.restScale;

    host::TouchListener listener;
    listener.swallow = false;
    listener.onBegan = [this, &background, position](const host::Touch& touch) {
        if (curItem || !background.isShown() || !background.containsWorldPoint(touch.location))
            return false;
        isMoved = false;
        curItem = &background;
        onItemBegin(touch, position);
        return true;
    };
    listener.onMoved = [this, position](const host::Touch& touch) {
        const host::Vec2 gone = touch.location - touch.start;
        // Far enough in either direction is enough. `isMoved` stays set even if the finger comes
        // back, so the touch no longer counts as a click.
        if (std::abs(gone.x) > MOVE_DISTANCE || std::abs(gone.y) > MOVE_DISTANCE) {
            isMoved = true;
            stopDownCount();
        }
        onItemMoved(touch, position);
    };
    listener.onEnded = [this, &background, position, rest](const host::Touch& touch) {
        background.runAction(host::scaleTo(scaleSeconds, rest));
        // Free again before the drop is handled, so the next touch can begin.
        curItem = nullptr;
        onItemCancelled(touch, position);
        if (!isMoved) {
            onItemClick(position);
            host::Platform::getInstance().audio().playEffect("sound/btn.wav");
        }
    };
    listener.onCancelled = [this, &background, position, rest](const host::Touch& touch) {
        curItem = nullptr;
        onItemCancelled(touch, position);
        // Stops any running scale action first, which would otherwise overwrite the scale set
        // next.
        background.stopAllActions();
        background.setScale(rest);
    };
    _touches[&tile].listener = background.addTouchListener(std::move(listener));
}

void TagBallYourBall::onItemBegin(const host::Touch& touch, int position)
{
    if (_touchItemIdx)
        return;
    _movePos = touch.location;
    _touchItemIdx = position;
    _dragShownThisTouch = false;
    BallItem& tile = *items().at(static_cast<std::size_t>(position - 1));
    _downCountOwner = &tile;
    // The countdown runs on the tile itself, and its owner is remembered because only that node
    // can stop it.
    _downCountAction = gUITool::delayCallFunc(tile, LONG_PRESS_SECONDS, [this] { showDragBall(); });
}

void TagBallYourBall::stopDownCount()
{
    if (_downCountOwner)
        _downCountOwner->stopAction(_downCountAction);
    _downCountOwner = nullptr;
    _downCountAction = {};
}

// Runs when the countdown is over. The drag ball is made at the first long press, added to the
// scene rather than to the list, and afterwards only hidden and shown again.
void TagBallYourBall::showDragBall()
{
    // The action has run out, so there is nothing left for stopDownCount to stop.
    _downCountOwner = nullptr;
    // The grid may have shrunk during the countdown, so the position is checked again.
    if (!_touchItemIdx || *_touchItemIdx > std::ssize(items()))
        return;
    setLock(true);
    if (!_dragBall) {
        BaseScene* scene = BaseScene::curRunningScene();
        if (!scene)
            return;
        _dragBall = host::make<BallSmallItem>();
        _dragBall->setName("dragBall");
        scene->addChild(_dragBall, static_cast<int>(LAYER_TYPE::TIP));
    }
    _dragBall->setData(items()[static_cast<std::size_t>(*_touchItemIdx - 1)]->qxType());
    // The finger may have drifted a little since it came down; onItemMoved has kept `_movePos` up
    // to date.
    _dragBall->setPosition(_movePos);
    _dragBall->setVisible(true);
    // The ball outlives the touch, so its existence does not tell whether this touch has dragged
    // anything.
    _dragShownThisTouch = true;
    shakeSlots();
}

void TagBallYourBall::hideDragBall()
{
    if (_dragBall)
        _dragBall->setVisible(false);
    stopDownCount();
}

void TagBallYourBall::onItemMoved(const host::Touch& touch, int /*position*/)
{
    _movePos = touch.location;
    if (!_dragBall || !_dragBall->isVisible())
        return;
    _dragBall->setPosition(touch.location);
    PageBallPanel* page = PageBallPanel::ins();
    if (!page)
        return;
    // The slot under the finger stands still and grows to 1.1; the others shrink back to 1 and
    // rock. shakeSlot ignores slots that rock already, so calling it on every move does not
    // restart them.
    for (std::size_t index = 0; index < page->ballList().size(); ++index) {
        BallSmallItem& slot = *page->ballList()[index];
        if (slotHitRect(slot).contains(touch.location)) {
            page->unShakeSlot(index);
            if (slot.getScale() < hoverScale)
                slot.runAction(host::scaleTo(scaleSeconds, hoverScale));
        } else {
            if (slot.getScale() > 1)
                slot.runAction(host::scaleTo(scaleSeconds, 1));
            page->shakeSlot(index);
        }
    }
}

void TagBallYourBall::onItemCancelled(const host::Touch& touch, int position)
{
    // Read before it is reset below; a short tap leaves it false and so never changes the deck.
    const bool dropped = _dragShownThisTouch;
    hideDragBall();
    if (_touchItemIdx == position) {
        _touchItemIdx.reset();
        _dragShownThisTouch = false;
    }
    setLock(false);

    const int qxType = _dragBall ? _dragBall->getQxType() : 0;
    int number = 0;
    // Slots count from 1 here, as dropOnDeck expects. The hit test comes before unShakeSlots,
    // which turns the slots upright and would alter their rectangles.
    for (BallSmallItem* slot : deckSlots()) {
        ++number;
        if (dropped && slotHitRect(*slot).contains(touch.location))
            getBallData(number, qxType);
    }
    unShakeSlots();
}

// Shows the frame of the tapped tile and hides all others; a second tap on the same tile hides it
// again.
void TagBallYourBall::onItemClick(int position)
{
    int index = 0;
    for (const auto& tile : items()) {
        host::Node& frame = tile->imgbtnShowFrame();
        // The count has to come first in the condition, since `&&` skips its right side and every
        // tile must be counted.
        frame.setVisible(++index == position && !frame.isVisible());
    }
}

void TagBallYourBall::setLock(bool locked)
{
    if (host::ListView* view = list()) {
        // The list must not scroll while a moru is being dragged over it.
        view->setTouchEnabled(!locked);
        view->setSwallowTouches(false);
    }
    if (PageSwipe* pages = PageSwipe::ofRunningScene())
        pages->setPageViewTouchEnabled(locked);
}

// Sends the whole deck as it would be after the drop. Nothing is drawn here: the slots change when
// the page's updateView next reads the deck. Type 0 means there is no drag ball to take a type
// from.
void TagBallYourBall::getBallData(int slot, int qxType)
{
    const pto::Deck* deck = page_ball_data().getCurDeck();
    if (!deck || qxType == 0)
        return;
    server().send(pto::rpc_server_moru_set_deck{page_ball_data().getCurSelectUsing(),
                                                page_ball_const::dropOnDeck(deck->ballList, slot, qxType)});
}

} // namespace moru
