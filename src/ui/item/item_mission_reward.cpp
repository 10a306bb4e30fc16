/*
 * Shows the daily boxes with their rewards and lets the untaken ones be claimed. Rewards are set
 * once, while the taken state is read from the mission store on each update. A tap only sends the
 * request, so a box turns grey at an update after the store reports it taken.
 */
#include "ui/item/item_mission_reward.h"

#include "module/network/server_stubs.h"
#include "module/pto_data/mission_data.h"
#include "tool/language.h"
#include "ui/tool/item_tool.h"
#include "ui/tool/res_path_tool.h"

namespace moru {

ItemMissionReward::ItemMissionReward() : BaseUIEventPanel(gResPathTool::csb_item, "item_mission_reward") {}

void ItemMissionReward::initUI()
{
    for (int box = 1; box <= MissionData::DAILY_BOX_COUNT; ++box) {
        // Boxes count from 1, as in the widget names and the request, but the table from 0: box 1
        // reads entry 0.
        const auto& [key, amount] = MissionData::DAILY_BOX_REWARDS[box - 1];
        widget<host::Sprite>(T("spIcon%s", box)).setTexture(gItemTool::getItemInfoDetail(key, amount).icon);
        widget<host::Label>(T("textnumAwardNum%s", box)).setString(T("X%s", amount));
    }
    updateView();
}

void ItemMissionReward::updateView()
{
    // A box taken since the last update must lose its handler, since the loop registers only
    // untaken ones.
    unRegEvent();
    for (int box = 1; box <= MissionData::DAILY_BOX_COUNT; ++box) {
        const bool isTaken = mission_data().getBoxIsReceived(box);
        host::Node& button = widget(T("imgbtn%s", box));
        gUITool::setSpriteGray(button, isTaken);
        gUITool::setSpriteGray(widget(T("spIcon%s", box)), isTaken);
        widget<host::Label>(T("textGetAward%s", box)).setString(isTaken ? T("已领取") : T("领取"));
        if (!isTaken)
            _buttons[static_cast<std::size_t>(box) - 1] =
                gUITool::registerButton(button, [box] { server().send(pto::rpc_server_daily_reward_get_reward{box}); },
                                        {.isSwallowTouch = false});
    }
}

void ItemMissionReward::unRegEvent()
{
    for (Button& button : _buttons)
        button.unregister();
}

} // namespace moru
