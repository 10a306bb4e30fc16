/*
 * Drives each frame of the node tree: `advance` moves the clock, steps actions and then calls
 * updates, and `endFrame` lets go of nodes that were removed or no longer need frames. Nodes find
 * the stage through one file-level pointer, set by the constructor and cleared by the destructor.
 * Holding removed nodes in `_removed` until the frame ends lets a callback take out nodes that the
 * frame is still working on.
 */
#include "host/node/stage.h"

#include "host/node/node_entries.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace moru::host {
namespace {

Stage* currentStage = nullptr;

} // namespace

Stage::Stage(Size visibleSize) : _visibleSize(visibleSize)
{
    currentStage = this;
}

Stage::~Stage()
{
    // Runs before the pointer is cleared, so that a node passed to `keepAlive` by a destructor
    // still lands in `_removed` and is released by the same loop.
    endFrame();
    currentStage = nullptr;
}

Stage& Stage::current()
{
    if (!currentStage)
        throw std::logic_error("scenes and layers need a director");
    return *currentStage;
}

void Stage::keepAlive(NodePtr node)
{
    if (currentStage)
        currentStage->_removed.push_back(std::move(node));
}

void Stage::enter(Node& root)
{
    root.enter(*this);
}

void Stage::finishEntering(Node& root)
{
    root.finishEntering();
}

void Stage::startLeaving(Node& root)
{
    root.startLeaving();
}

void Stage::exit(Node& root)
{
    root.exit();
}

void Stage::advance(double dt)
{
    _time += dt;
    if (!_touches.isEnabled())
        _touches.cancel();

    advanceActions(dt);
    // By index, because an update may add to the list.
    for (std::size_t index = 0, count = _animated.size(); index < count; ++index)
        if (Node& node = *_animated[index]; node._updating && node.isRunning())
            guard([&] { node.onUpdate(dt); });
}

void Stage::advanceActions(double dt)
{
    // Listed beforehand, so that an action started by a callback waits for the next frame whichever node it is on.
    std::vector<std::pair<Node*, std::shared_ptr<Node::RunningAction>>> due;
    // The shared pointer keeps an action alive even if an earlier callback stops it; the `stopped`
    // flag then skips it below.
    due.reserve(_animated.size());
    for (const NodePtr& node : _animated)
        for (const auto& running : node->_actions)
            due.emplace_back(node.get(), running);

    for (const auto& entry : due) {
        Node& node = *entry.first;
        Node::RunningAction& running = *entry.second;
        if (running.stopped || !node.isRunning())
            continue;
        // Stays false if the callback throws and the error handler takes the error, so a failing
        // action is stopped instead of failing again every frame.
        bool goesOn = false;
        guard([&] {
            if (!std::exchange(running.started, true))
                running.action.start(node);
            goesOn = !running.action.advance({node, running.stopped}, dt);
        });
        if (!goesOn)
            node.stopAction(running.id);
    }
}

void Stage::endFrame()
{
    // Idle nodes are moved out, not destroyed here, because a destructor could change the list
    // during the loop. The nulls left behind are erased afterwards.
    for (NodePtr& node : _animated) {
        node->_getsFrames = node->needsFrames();
        if (!node->_getsFrames)
            _removed.push_back(std::move(node));
    }
    std::erase(_animated, nullptr);

    // A destructor may remove further nodes.
    while (!_removed.empty())
        std::exchange(_removed, {}).clear();
}

} // namespace moru::host
