/*
 * Lends idle nodes from `_free` and makes one, owned by `_all`, only when none is idle.
 */
#include "battle_node/battle_node_pool.h"

#include "tool/logger.h"

namespace moru {

NodeLender::~NodeLender()
{
    // A node still on the field would otherwise return itself through a dangling pointer.
    for (const auto& node : _all)
        node->_lender = nullptr;
}

BattleNode& NodeLender::lend(std::string_view key, Factory create)
{
    if (_free.empty()) {
        _free.push_back(_all.emplace_back(create()).get());
        gLogger::log("%s pool size is %d", key, _all.size());
    }
    BattleNode& node = *_free.back();
    _free.pop_back();
    node._lender = this;
    return node;
}

void NodeLender::recycle(BattleNode& node)
{
    node._lender = nullptr;
    _free.push_back(&node);
}

} // namespace moru
