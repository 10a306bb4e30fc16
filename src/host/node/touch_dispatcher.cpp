/*
 * Turns the presses, moves and releases of one finger into calls on listeners. A press collects
 * the listeners under the point from front to back and keeps those that claim the touch in
 * `_claims`; moves go to these, and a release or cancellation takes them off through `finish`.
 * Callbacks may change the tree or the claims, so the code works on targets that share ownership
 * of node and listener, and asks `isLive` before calling one.
 */
#include "host/node/touch_dispatcher.h"

#include "host/node/node_entries.h"
#include "host/node/stage.h"

#include <algorithm>

namespace moru::host {

bool TouchDispatcher::Target::isLive() const
{
    return node->isRunning() && !listener->removed;
}

void TouchDispatcher::collect(Node& node, Vec2 location, bool shown, std::vector<Target>& frontToBack)
{
    // A point outside a clipping node rules out its whole subtree, including listeners with
    // `evenWhenHidden`.
    if (node._clips && !node.containsWorldPoint(location))
        return;
    shown = shown && node._visible;

    // Expects children in ascending z-order, since the loop stops at the first negative one.
    // Children at -1, 0 and 2 are visited as 2, 0, the node's own listeners, then -1.
    auto child = node._children.rbegin();
    for (; child != node._children.rend() && (*child)->_zOrder >= 0; ++child)
        collect(**child, location, shown, frontToBack);
    for (auto listener = node._listeners.rbegin(); listener != node._listeners.rend(); ++listener)
        if (shown || (*listener)->evenWhenHidden)
            frontToBack.push_back({node.shared_from_this(), *listener});
    for (; child != node._children.rend(); ++child)
        collect(**child, location, shown, frontToBack);
}

std::vector<TouchDispatcher::Target> TouchDispatcher::targetsAt(Vec2 location) const
{
    std::vector<Target> targets;
    if (Node* root = _stage.getTouchRoot(); root && _enabled)
        collect(*root, location, true, targets);
    return targets;
}

Node* TouchDispatcher::frontmostAt(Vec2 location) const
{
    for (const Target& target : targetsAt(location))
        if (target.isLive() && target.node->containsWorldPoint(location))
            return target.node.get();
    return nullptr;
}

void TouchDispatcher::press(Vec2 location)
{
    // Earlier claims must be cancelled before `_touch` is overwritten, so that their callbacks
    // still see the old touch.
    cancel();
    _touch = {location, location, location, _stage.getTime()};

    const Node* swallower = nullptr;
    const std::vector<Target> targets = targetsAt(location);
    for (const Target& target : targets) {
        const bool isOffered =
            !swallower || (target.listener->observeDescendants && swallower->isDescendantOf(*target.node));
        if (!isOffered || !target.isLive() || !claims(target))
            continue;
        // The claiming callback may itself have removed the listener or its node. Such a claim is
        // not kept, but its `swallow` still counts below.
        if (target.isLive())
            _claims.push_back(target);
        if (target.listener->swallow && !swallower)
            swallower = target.node.get();
    }
}

bool TouchDispatcher::claims(const Target& target)
{
    if (!target.listener->onBegan)
        return target.node->containsWorldPoint(_touch.location);
    // Remains false when `onBegan` throws and the error handler takes the error, so the touch is
    // not claimed.
    bool claimed = false;
    _stage.guard([&] { claimed = target.listener->onBegan(_touch); });
    return claimed;
}

void TouchDispatcher::follow(Vec2 location)
{
    // With the switch off, the claims are cancelled at the touch's last position, and the move or
    // release that follows finds nobody to tell.
    if (!_enabled)
        cancel();
    // The old location becomes `previous`, while `start` is carried along. After a press at (10,
    // 10) and a move to (14, 10), a move to (20, 12) gives a delta of (6, 2).
    _touch = {location, _touch.location, _touch.start, _stage.getTime()};
}

void TouchDispatcher::move(Vec2 location)
{
    follow(location);
    // Loops over a copy because a callback may cancel claims. The check against the current list
    // keeps a listener cancelled during this pass from getting a move after its cancellation.
    for (const Target& claim : std::vector(_claims)) {
        const bool stillClaims = std::ranges::find(_claims, claim.listener, &Target::listener) != _claims.end();
        if (stillClaims && claim.isLive() && claim.listener->onMoved)
            _stage.guard([&] { claim.listener->onMoved(_touch); });
    }
}

void TouchDispatcher::release(Vec2 location)
{
    follow(location);
    finish(&TouchListener::onEnded, [](const Node&) { return true; });
}

void TouchDispatcher::cancel()
{
    finish(&TouchListener::onCancelled, [](const Node&) { return true; });
}

void TouchDispatcher::cancelFor(const Node& node)
{
    finish(&TouchListener::onCancelled, [&](const Node& claimant) { return &claimant == &node; });
}

void TouchDispatcher::cancelExceptFor(const Node& node)
{
    finish(&TouchListener::onCancelled, [&](const Node& claimant) { return &claimant != &node; });
}

void TouchDispatcher::finish(std::function<void(const Touch&)> TouchListener::*callback,
                             const std::function<bool(const Node&)>& concerns)
{
    // One at a time, each taken off the list before it is told, because a callback may cancel the others.
    for (;;) {
        const auto next = std::ranges::find_if(_claims, [&](const Target& claim) { return concerns(*claim.node); });
        if (next == _claims.end())
            return;
        // Moved out so that node and listener stay alive through the callback, even after the list
        // has dropped them. A claim that is no longer live is taken off without being told.
        const Target claim = std::move(*next);
        _claims.erase(next);
        if (const auto& tell = *claim.listener.*callback; tell && claim.isLive())
            _stage.guard([&] { tell(_touch); });
    }
}

void TouchDispatcher::wheel(Vec2 location, double notches)
{
    // The node that blocks the wheel for whatever lies behind it. Its own other listeners and its
    // ancestors are still asked: over a button in a scrolling view, the view gets the notches that
    // the button did not use, but a sibling behind the button does not.
    const Node* cover = nullptr;
    const std::vector<Target> targets = targetsAt(location);
    for (const Target& target : targets) {
        const Node& node = *target.node;
        const bool isCovered = cover && cover != &node && !cover->isDescendantOf(node);
        if (isCovered || !target.isLive() || !node.containsWorldPoint(location))
            continue;

        bool used = false;
        if (target.listener->onWheel)
            _stage.guard([&] { used = target.listener->onWheel(notches); });
        if (used)
            return;
        if (target.listener->swallow)
            cover = &node;
    }
}

} // namespace moru::host
