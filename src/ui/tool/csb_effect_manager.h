/// Plays the effect layouts "csb/effect/<name>.csb", and keeps the nodes of finished ones for reuse.
#pragma once

#include "host/node/node.h"
#include "tool/scoped_instance.h"

#include <functional>
#include <map>

namespace moru {

class CsbEffectManager : public ScopedInstance<CsbEffectManager> {
public:
    /// A playing node, for the caller to add and place. Unless it loops, it leaves its parent for the pool when it
    /// has played, and then `onEnd` runs.
    host::NodePtr create(std::string_view name, bool loop = false, std::function<void()> onEnd = {});

    /// A node for the caller to keep, not playing yet. An effect that cannot be loaded is logged and shows nothing.
    static host::NodePtr createNode(std::string_view name);
    /// Plays the effect once on a node from `createNode`.
    static void addTimeline(host::Node& node, std::string_view name, std::function<void()> onEnd = {});

    /// The node that was returned last, or else a new one. It is named after its effect.
    host::NodePtr getCsbNode(std::string_view name);
    void recycleCsbNode(host::Node& node);

    void cleanUp() { _pools.clear(); }

private:
    struct Pool {
        int size = 0;
        std::vector<host::NodePtr> free;
    };

    std::map<std::string, Pool, std::less<>> _pools;
};

inline CsbEffectManager& csb_effect_manager()
{
    return CsbEffectManager::getInstance();
}

} // namespace moru
