/*
 * Plays effect layouts and pools their nodes by effect name. `create` takes a node from
 * `getCsbNode`, starts its timeline and, for an effect that ends, schedules `recycleCsbNode`. The
 * node's name is the key to its pool, so a user must not rename it. `createNode` and `addTimeline`
 * work without the pool.
 */
#include "ui/tool/csb_effect_manager.h"

#include "host/layout/layout.h"
#include "tool/json_view.h"
#include "tool/logger.h"
#include "ui/tool/tweens.h"

namespace moru {
namespace {

constexpr std::string_view animationName = "default";

std::string effectPath(std::string_view name)
{
    return T("csb/effect/%s.csb", name);
}

/// Returns the time of the last frame.
double play(host::Node& node, std::string_view name, bool loop)
{
    node.stopAllActions();
    // The empty node that `createNode` makes for a failed load ends here, so its missing file is
    // not asked for again. In `create` it still finishes, one frame later.
    if (node.getChildren().empty())
        return 0;
    const host::Timeline timeline = host::loadTimeline(effectPath(name));
    node.runAction(timeline.play(animationName, loop));
    return timeline.getAnimation(animationName).last * host::Timeline::FRAME_SECONDS;
}

} // namespace

host::NodePtr CsbEffectManager::create(std::string_view name, bool loop, std::function<void()> onEnd)
{
    auto node = getCsbNode(name);
    // One frame more than the time of the last frame, so that this frame is seen too.
    const double seconds = play(*node, name, loop) + host::Timeline::FRAME_SECONDS;
    if (!loop) {
        gUITool::delayCallFunc(*node, seconds, [this, &effect = *node, onEnd = std::move(onEnd)] {
            // The node is back in the pool before `onEnd` runs, so `onEnd` may already be given
            // the same node for a new effect.
            recycleCsbNode(effect);
            if (onEnd)
                onEnd();
        });
    }
    return node;
}

host::NodePtr CsbEffectManager::createNode(std::string_view name)
{
    host::NodePtr node;
    try {
        node = host::loadLayout(effectPath(name));
    } catch (const DataError& error) {
        // Effects start in the middle of a logic frame, which a missing picture must not cut short.
        gLogger::error(error.what());
        node = host::make();
    }
    node->setName(std::string(name));
    return node;
}

void CsbEffectManager::addTimeline(host::Node& node, std::string_view name, std::function<void()> onEnd)
{
    // The node stays where it is after playing; removing it is up to the caller.
    const double seconds = play(node, name, false);
    if (onEnd)
        gUITool::delayCallFunc(node, seconds, std::move(onEnd));
}

host::NodePtr CsbEffectManager::getCsbNode(std::string_view name)
{
    Pool& pool = _pools[std::string(name)];
    if (pool.free.empty()) {
        auto node = createNode(name);
        // Counts the nodes made for this effect, not the free ones.
        gLogger::log("CsbNode pool size is %d", ++pool.size);
        return node;
    }
    auto node = std::move(pool.free.back());
    pool.free.pop_back();
    node->stopAllActions();
    // Its last user may have turned it for the far side of the board, or stretched it into a beam.
    node->setPosition({});
    node->setScale(1);
    node->setRotation(0);
    node->setLocalZOrder(0);
    return node;
}

void CsbEffectManager::recycleCsbNode(host::Node& node)
{
    // The pool takes its share before the parent lets go, or the node could be destroyed in
    // between. After `cleanUp` there may be no pool, and the node is only removed.
    if (const auto pool = _pools.find(node.getName()); pool != _pools.end())
        pool->second.free.push_back(host::share(node));
    node.removeFromParent();
}

} // namespace moru
