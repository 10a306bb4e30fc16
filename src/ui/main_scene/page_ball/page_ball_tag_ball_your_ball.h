/// The section of the owned moru: card tiles with an info button, the sum of their crit-damage bonuses, and the long
/// press that lifts a moru and drops it into a slot of the deck in use.
#pragma once

#include "ui/main_scene/page_ball/page_ball_tag_ball_section.h"

#include <map>

namespace moru {

class BallSmallItem;

class TagBallYourBall final : public TagBallSection {
public:
    static constexpr double LONG_PRESS_SECONDS = 0.3;
    static constexpr double MOVE_DISTANCE = 100;

    TagBallYourBall(int number, host::ListView& list);
    ~TagBallYourBall() override;

    /// The deck edit of a drop on slot `slot` (from 1).
    static void getBallData(int slot, int qxType);

    /// Null before the first long press.
    BallSmallItem* dragBall() const { return _dragBall.get(); }

private:
    struct TileTouch {
        host::Node* background = nullptr;
        host::ListenerId listener{};
        double restScale = 1;
        Button info;
    };

    const std::vector<MoruClass>& records() const override;
    void registerTile(BallItem& tile, int position) override;
    void unregisterTile(BallItem& tile) override;
    void afterLayout() override;

    void registerItemEvent(BallItem& tile, int position);
    void onItemBegin(const host::Touch& touch, int position);
    void onItemMoved(const host::Touch& touch, int position);
    void onItemCancelled(const host::Touch& touch, int position);
    void onItemClick(int position);
    void showDragBall();
    void hideDragBall();
    void stopDownCount();
    void setLock(bool locked);
    /// Ends the touch of a tile that goes, as if it had never been.
    void abandonTouch();

    host::Label& _textCrit = widget<host::Label>("textCrit");
    host::Node& _imgDesc = widget("imgDesc");
    std::map<const BallItem*, TileTouch> _touches;

    std::optional<int> _touchItemIdx;
    host::Vec2 _movePos;
    host::ActionId _downCountAction{};
    host::Node* _downCountOwner = nullptr;
    std::shared_ptr<BallSmallItem> _dragBall;
    bool _dragShownThisTouch = false;

    /// The background that owns the touch now, among all collected tiles.
    static inline const host::Node* curItem = nullptr;
    static inline bool isMoved = false;
};

} // namespace moru
