/// Holds the moru of one board and, on the viewer's own, turns a drag from one onto another into a command.
#pragma once

#include "host/node/node.h"

namespace moru {

class Moru;

/// A drop only sends the command: the board changes when it comes back in a key frame. Meanwhile the match goes on, so
/// moru may arrive and leave at any point of a drag.
class MoruLayer final : public host::Node {
public:
    explicit MoruLayer(bool takesTouches);

    /// Ends the drag, if there is one. A cancelled drag sends nothing.
    void onTouchEnd(bool cancel);
    /// The moru is about to leave its cell, and so can be neither dragged nor dropped on any more.
    void forget(const Moru& moru);

private:
    bool onTouchBegan(const host::Touch& touch);
    void onTouchMoved(const host::Touch& touch);

    bool isInBand(host::Vec2 worldPoint) const;
    /// Front to back.
    std::vector<Moru*> getMoruList() const;
    void setTarget(Moru* target);

    Moru* _curDraggedNode = nullptr;
    Moru* _targetMoru = nullptr;
    /// Whether the finger has gone too far for a tap.
    bool _isMoved = false;
};

} // namespace moru
