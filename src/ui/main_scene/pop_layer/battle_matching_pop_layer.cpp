/*
 * Keeps the player waiting during a search for a match and lets him cancel it. The matching pop-up
 * runs its callback once open, and the reply to the start either allows cancelling or closes it.
 * Cancelling only sends the request; the pop-up closes when the cancel reply arrives.
 */
#include "ui/main_scene/pop_layer/battle_matching_pop_layer.h"

#include "host/action/actions.h"
#include "module/pto_data/battle_data.h"

namespace moru {

WaitingPopLayer::WaitingPopLayer(std::string csbPath)
    : BasePopLayer({.csbPath = std::move(csbPath), .isTouchOutSideClose = false})
{
    // One full turn every two seconds, for as long as the node lives.
    widget("imgWaiting").runAction(host::repeatForever(host::rotateBy(2, 360)));
}

BattleMatchingPopLayer::BattleMatchingPopLayer(Callback openCB)
    : WaitingPopLayer("csb/view_node/view_battle_matching.csb"), _openCB(std::move(openCB))
{}

void BattleMatchingPopLayer::initEvent()
{
    onClick("imgbtnCancel", [this] {
        // A tap before the server's confirmation is ignored.
        if (_isMatching)
            battle_data().cancelGame();
    });
}

void BattleMatchingPopLayer::regEvent()
{
    listen(battle_data().regPtoCallBack<pto::rpc_client_start_game>([this](const pto::rpc_client_start_game& reply) {
        // Result 0 means that the search is on; with another result there is nothing to wait for.
        if (reply.result == 0)
            _isMatching = true;
        else
            popDown();
    }));
    listen(battle_data().regPtoCallBack<pto::rpc_client_cancel_game>([this] { popDown(); }));
}

DemoPopLayer::DemoPopLayer() : BasePopLayer({.csbPath = "csb/view_node/view_demo.csb", .hasPopAciton = false})
{
    // Unlike the matching pop-up, closes at once without waiting for a reply.
    onClick("spbtnCancel", [this] {
        battle_data().cancelGame();
        popDown();
    });
}

} // namespace moru
