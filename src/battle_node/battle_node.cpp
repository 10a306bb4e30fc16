/*
 * Detaches a retiring node first, then cleans it and returns it to its lender.
 */
#include "battle_node/battle_node.h"

#include "battle_node/battle_node_pool.h"

namespace moru {

void BattleNode::retire()
{
    stopAllActions();
    removeFromParent();
    if (_lender)
        giveBack();
}

void BattleNode::giveBack()
{
    beforeRecycle();
    _lender->recycle(*this);
}

} // namespace moru
