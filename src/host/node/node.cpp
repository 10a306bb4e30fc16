/*
 * Runs the scene tree: the sorted child lists, the phases of entering and leaving, drawing, and
 * each node's actions and touch listeners. A node goes from Off through Entering to Shown, and
 * through Leaving and Exiting back to Off; its stage pointer is set for the time in between. Hooks
 * may change the tree, so the walks that call them go over copies of the child list and check the
 * parent again before each step. Drawing walks the list itself and relies on it staying unchanged.
 */
#include "host/node/node.h"

#include "host/node/node_entries.h"
#include "host/node/stage.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace moru::host {
namespace {

int liveNodes = 0;
int liveListeners = 0;
std::uint64_t lastId = 0;

/// The entry is handed back so that it dies after the list is whole again: its captures may reach into the node.
template <class Entry, class Id>
std::shared_ptr<Entry> extract(std::vector<std::shared_ptr<Entry>>& entries, Id id)
{
    const auto found = std::ranges::find(entries, id, &Entry::id);
    if (found == entries.end())
        return nullptr;
    auto entry = std::move(*found);
    entries.erase(found);
    return entry;
}

} // namespace

Node::Node()
{
    ++liveNodes;
}

Node::~Node()
{
    // A child may be held elsewhere and outlive this node, so its plain parent pointer must not
    // dangle.
    for (const NodePtr& child : _children)
        child->_parent = nullptr;
    liveListeners -= static_cast<int>(_listeners.size());
    --liveNodes;
}

int Node::liveCount()
{
    return liveNodes;
}

int Node::liveListenerCount()
{
    return liveListeners;
}

// The child is taken by value because the caller's pointer may be an element of the list it is about to leave.
void Node::adopt(NodePtr child, std::optional<int> zOrder) // NOLINT(performance-unnecessary-value-param)
{
    // The last test keeps the tree free of cycles: this node must not already lie below the child.
    if (!child || child.get() == this || isDescendantOf(*child))
        throw std::logic_error("a child must be a node other than its parent and that parent's ancestors");

    child->removeFromParent();
    child->_zOrder = zOrder.value_or(child->_zOrder);
    child->_parent = this;
    insertChild(child);

    // Under a parent that is off, the child waits to enter with it; a Leaving parent lets it
    // enter, but only a Shown one completes the entry here.
    if (_phase == Phase::Off || _phase == Phase::Exiting)
        return;
    child->enter(*_stage);
    if (_phase == Phase::Shown)
        child->finishEntering();
}

void Node::insertChild(NodePtr child)
{
    // The upper bound puts a node after its equals: adding z-order 0 to 0, 0, 5 gives index 2.
    const auto place = std::ranges::upper_bound(_children, child->_zOrder, {}, &Node::_zOrder);
    _children.insert(place, std::move(child));
}

NodePtr Node::extractChild(const Node& child)
{
    const auto found = std::ranges::find(_children, &child, &NodePtr::get);
    NodePtr node = std::move(*found);
    _children.erase(found);
    return node;
}

void Node::removeFromParent()
{
    Node* const parent = _parent;
    if (!parent)
        return;
    // Keeps the node alive when the parent's list gives up its pointer.
    const NodePtr self = shared_from_this();
    Stage::keepAlive(self);

    // Each hook may already have removed the node, or moved it elsewhere.
    startLeaving();
    if (_parent == parent)
        exit();
    if (_parent == parent) {
        parent->extractChild(*this);
        _parent = nullptr;
    }
}

void Node::removeAllChildren()
{
    for (const NodePtr& child : std::vector(_children))
        if (child->_parent == this)
            child->removeFromParent();
}

Node* Node::findNode(std::string_view name)
{
    std::vector<Node*> queue{this};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        if (queue[next]->_name == name)
            return queue[next];
        for (const NodePtr& child : queue[next]->_children)
            queue.push_back(child.get());
    }
    return nullptr;
}

bool Node::isDescendantOf(const Node& ancestor) const
{
    return _parent && (_parent == &ancestor || _parent->isDescendantOf(ancestor));
}

void Node::setLocalZOrder(int zOrder)
{
    if (std::exchange(_zOrder, zOrder) != zOrder && _parent)
        _parent->insertChild(_parent->extractChild(*this));
}

void Node::enter(Stage& stage)
{
    if (_phase != Phase::Off)
        return;
    _phase = Phase::Entering;
    _stage = &stage;
    // Needs the stage to be set, and picks up actions that were added while the node was off.
    requestFrames();
    stage.guard([this] { onEnter(); });
    // A hook may have taken this node off the stage, which ends the entry of its children.
    for (const NodePtr& child : std::vector(_children))
        if (child->_parent == this && isRunning())
            child->enter(stage);
}

void Node::finishEntering()
{
    if (_phase != Phase::Entering)
        return;
    _phase = Phase::Shown;
    _stage->guard([this] { onEnterTransitionFinish(); });
    for (const NodePtr& child : std::vector(_children))
        if (child->_parent == this)
            child->finishEntering();
}

void Node::startLeaving()
{
    if (_phase != Phase::Entering && _phase != Phase::Shown)
        return;
    _phase = Phase::Leaving;
    for (const NodePtr& child : std::vector(_children))
        if (child->_parent == this)
            child->startLeaving();
    // A child's hook may have removed this node, which leaves the phase Off and the stage null.
    if (_phase == Phase::Leaving)
        _stage->guard([this] { onExitTransitionStart(); });
}

void Node::exit()
{
    if (_phase == Phase::Off || _phase == Phase::Exiting)
        return;
    _phase = Phase::Exiting;
    if (!_listeners.empty())
        _stage->touches().cancelFor(*this);
    for (const NodePtr& child : std::vector(_children))
        if (child->_parent == this)
            child->exit();
    _stage->guard([this] { onExit(); });
    // Comes last, so that the children's exits and onExit still find the stage.
    _phase = Phase::Off;
    _stage = nullptr;
}

void Node::setRotation(double degrees)
{
    if (std::exchange(_rotation, degrees) != degrees)
        _heading = Transform::of({}, degrees).xAxis;
}

Transform Node::getNodeToParentTransform() const
{
    Transform transform{_heading * _scale.x, Vec2(-_heading.y, _heading.x) * _scale.y, {}};
    // Puts the anchor on the position: at (100, 50), unrotated, with size 40 by 20, anchor (0.5,
    // 0.5) and scale 2, the offset is (40, 20) and the origin (60, 30).
    transform.origin = _position - transform.applyToVector({_anchor.x * _size.width, _anchor.y * _size.height});
    return transform;
}

Transform Node::getNodeToWorldTransform() const
{
    return _parent ? _parent->getNodeToWorldTransform() * getNodeToParentTransform() : getNodeToParentTransform();
}

bool Node::isShown() const
{
    return _visible && (!_parent || _parent->isShown());
}

void Node::visit(Canvas& canvas, const Paint& inherited)
{
    // An opacity of 0 hides the children too only when it cascades.
    if (!_visible || (_color.a == 0 && _cascadesOpacity))
        return;

    const Transform transform = inherited.transform * getNodeToParentTransform();
    if (!_clips || canvas.pushClip(transform.bounds(getContentRect()))) {
        Color passedOn = _cascadesColor ? _color : Color::white();
        passedOn.a = _cascadesOpacity ? _color.a : 255;
        const Paint forChildren{transform, inherited.color * passedOn};

        // The list is sorted, so one iterator serves the children below 0, then, after the node
        // itself, the rest.
        auto child = _children.begin();
        for (; child != _children.end() && (*child)->_zOrder < 0; ++child)
            (*child)->visit(canvas, forChildren);
        draw(canvas, {transform, inherited.color * (_gray ? Color{.a = _color.a} : _color), _blend, _gray});
        for (; child != _children.end(); ++child)
            (*child)->visit(canvas, forChildren);
    }
    if (_clips)
        canvas.popClip();
}

ActionId Node::runAction(Action action)
{
    // Counting starts at 1, so no action gets the default id 0, which names none.
    const ActionId id{++lastId};
    _actions.push_back(std::make_shared<RunningAction>(RunningAction{id, std::move(action)}));
    requestFrames();
    return id;
}

void Node::stopAction(ActionId id)
{
    if (const auto running = extract(_actions, id))
        running->stopped = true;
}

void Node::stopAllActions()
{
    // Emptied first, so that callbacks dying with their entries meet a list that is already whole.
    for (const auto& running : std::exchange(_actions, {}))
        running->stopped = true;
}

bool Node::isActionRunning(ActionId id) const
{
    return std::ranges::find(_actions, id, &RunningAction::id) != _actions.end();
}

int Node::getNumberOfRunningActions() const
{
    return static_cast<int>(_actions.size());
}

void Node::setUpdating(bool updating)
{
    _updating = updating;
    requestFrames();
}

void Node::requestFrames()
{
    // The flag is raised only when frames are needed, and keeps the node from being listed twice.
    if (needsFrames() && !std::exchange(_getsFrames, true))
        _stage->_animated.push_back(shared_from_this());
}

bool Node::hasTouchListeners() const
{
    return std::ranges::any_of(_listeners, [](const auto& listener) { return !listener->removed; });
}

ListenerId Node::addTouchListener(TouchListener listener)
{
    const ListenerId id{++lastId};
    _listeners.push_back(std::make_shared<Listener>(Listener{std::move(listener), id}));
    ++liveListeners;
    return id;
}

void Node::removeTouchListener(ListenerId id)
{
    // The count falls only for a listener still in the list, so a second removal changes nothing.
    if (const auto listener = extract(_listeners, id)) {
        listener->removed = true;
        --liveListeners;
    }
}

void Node::captureTouch()
{
    if (_stage)
        _stage->touches().cancelExceptFor(*this);
}

} // namespace moru::host
