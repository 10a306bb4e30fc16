/// Lends the nodes that come and go many times a second, so that a match makes only as many as it shows at once.
#pragma once

#include "battle_node/battle_node.h"

#include <map>

namespace moru {

/// The nodes of one class. A node that outlives it is simply not taken back.
class NodeLender {
public:
    using Factory = std::shared_ptr<BattleNode> (*)();

    NodeLender() = default;
    NodeLender(const NodeLender&) = delete;
    NodeLender& operator=(const NodeLender&) = delete;
    ~NodeLender();

    /// The node that was given back last, or else a new one.
    BattleNode& lend(std::string_view key, Factory create);
    void recycle(BattleNode& node);

private:
    std::vector<std::shared_ptr<BattleNode>> _all;
    std::vector<BattleNode*> _free;
};

/// Shared by the two sides of a match.
class BattleNodePool {
public:
    /// Only a class that names its NODE_TYPE is managed. The node is as its last user left it.
    template <std::derived_from<BattleNode> N>
    std::shared_ptr<N> get()
    {
        const auto create = []() -> std::shared_ptr<BattleNode> { return host::make<N>(); };
        return host::share(static_cast<N&>(_lenders[N::NODE_TYPE].lend(N::NODE_TYPE, create)));
    }

    void cleanUp() { _lenders.clear(); }

private:
    std::map<std::string_view, NodeLender> _lenders;
};

} // namespace moru
