/// The base of everything that stands on the battlefield.
#pragma once

#include "battle_logic/battle_obj/base_obj.h"
#include "battle_logic/battle_obj/battle_context.h"
#include "battle_logic/battle_view.h"

#include <utility>

namespace moru {

/// A position on a board, a lock, and the one-way channel to the object's picture.
class BattleObj : public BaseObj {
public:
    BattleObj(const BattleObj&) = delete;
    BattleObj& operator=(const BattleObj&) = delete;

    /// The side of the object's board; 0 for a deck template.
    int getSideIndex() const { return _sideIndex; }
    const Point& getPos() const { return _pos; }
    bool isLocked() const { return _locked; }

    /// The board that owns the object.
    PlayerObj& getContext() { return *_context; }
    const PlayerObj& getContext() const { return *_context; }
    BattleContext& getBattle() { return *_battle; }
    const BattleContext& getBattle() const { return *_battle; }

    /// The view that the arena gave the object; null without a screen and after the object has left.
    ObjectView* getNode() const { return _node; }
    /// False in a frame that is only run to catch up and will not be drawn.
    bool shouldUpdateNode() const { return !_battle->isAccelerate(); }

    void setPos(Point pos)
    {
        _pos = pos;
        updateRenderNode(&ObjectView::setPosition, pos);
    }

    /// A locked object's clock stands still.
    void update()
    {
        if (!_locked)
            BaseObj::update();
    }
    void countFrame()
    {
        if (!_locked)
            BaseObj::countFrame();
    }

protected:
    explicit BattleObj(PlayerObj& board);
    BattleObj(PlayerObj& board, int side);

    // A battle object's clock runs on across rounds; only the object itself may restart it.
    using BaseObj::resetFrameCount;

    void setContext(PlayerObj& board);
    void setLocked(bool locked) { _locked = locked; }
    /// Moves the object without a message.
    void placeAt(Point pos) { _pos = pos; }

    /// Each class sets the view of its own kind, and sends only that kind's messages.
    void setNode(ObjectView* node) { _node = node; }

    template <class View, class... Params, class... Args>
    void updateRenderNode(void (View::*message)(Params...), const Args&... args) const
    {
        if (_node)
            (static_cast<View*>(_node)->*message)(args...);
    }

    /// The node may serve another object from here on, so nothing more is sent.
    void releaseNode()
    {
        if (ObjectView* node = std::exchange(_node, nullptr))
            node->cleanNodeSelf();
    }

private:
    bool _locked = false;
    Point _pos;
    ObjectView* _node = nullptr;
    PlayerObj* _context;
    BattleContext* _battle;
    int _sideIndex;
};

} // namespace moru
