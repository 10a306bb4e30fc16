/// The bases of the nodes that show the objects of a match.
#pragma once

#include "battle_logic/battle_view.h"
#include "host/node/node.h"

namespace moru {

class Arena;
class NodeLender;

/// An arena's coordinates are the simulation's.
constexpr host::Vec2 toVec2(Point point)
{
    return {point.x, point.y};
}

/// Builds its children once, in its constructor, and may then show one thing after another.
class BattleNode : public host::Node {
public:
    void setContext(Arena& arena) { _context = &arena; }
    /// Stops, leaves the arena and, when borrowed, goes back to its pool. A second call does nothing more.
    void retire();

protected:
    /// The arena that the node was last added to.
    Arena& getContext() const { return *_context; }
    /// Takes off whatever its next user must not see.
    virtual void beforeRecycle() {}

private:
    friend class NodeLender;

    void giveBack();

    Arena* _context = nullptr;
    /// Set while the node is borrowed.
    NodeLender* _lender = nullptr;
};

/// The node of a simulation object, which drives it through `View` from `setObj` until `cleanNodeSelf`.
template <class Obj, std::derived_from<ObjectView> View>
class ObjectNode : public BattleNode, public View {
public:
    /// The context must be set before.
    void setObj(const Obj& obj)
    {
        _obj = &obj;
        reinit();
    }
    const Obj& getObj() const { return *_obj; }
    int getSideIndex() const { return _obj->getSideIndex(); }

    using BattleNode::setPosition;
    void setPosition(Point pos) override { setPosition(toVec2(pos)); }

    void cleanNodeSelf() override
    {
        retire();
        _obj = nullptr;
    }

protected:
    /// Shows the object that has just been bound.
    virtual void reinit() = 0;

private:
    const Obj* _obj = nullptr;
};

} // namespace moru
