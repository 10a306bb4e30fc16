/*
 * Draws a mission and rebuilds its two buttons on every update. Each tap handler carries its own
 * copy of the mission, so it doesn't depend on the row's data at the time of the tap.
 */
#include "ui/item/item_mission.h"

#include "host/widget/loading_bar.h"
#include "tool/language.h"
#include "ui/tool/res_path_tool.h"

namespace moru {
ItemMission::ItemMission() : BaseItem(gResPathTool::csb_item, "item_mission") {}

void ItemMission::initUI()
{
    auto& desc = widget<host::Label>("textTaskDesc");
    gUITool::textReplaceToLabel(desc, desc.getContentSize());
}

void ItemMission::updateView()
{
    const Mission& mission = data();
    const int target = mission.getValue();
    // Progress 3 of 12 gives 25 percent. A target of zero or less gives an empty bar instead of a
    // division by zero.
    widget<host::LoadingBar>("barTask").setPercent(target > 0 ? 100.0 * mission.progress / target : 0);
    widget<host::Label>("textnumBar").setString(T("%s/%s", mission.progress, target));
    widget<host::Label>("textTaskDesc").setString(mission.cfgInfo().description);
    widget<host::Label>("textnumCoinNum").setString(std::to_string(amountOf(mission.cfgInfo().reward, item_key::GOLD)));
    widget<host::Label>("textnumDiamondNum")
        .setString(std::to_string(amountOf(mission.cfgInfo().reward, item_key::DIAMOND)));

    // Both buttons are dropped first, because the conditions below may not register them again; an
    // old handler would then go on acting for the former mission.
    unRegEvent();
    // The row keeps only the id: the store's mission may be gone by the time of the tap.
    const bool canGet = mission.getMissionShowState() == Mission::ShowState::CAN_GET;
    gUITool::setSpriteGray(_imgTaskAwardBg, !canGet);
    if (canGet)
        _claimButton =
            gUITool::registerButton(_imgTaskAwardBg, [mission] { mission.getReward(); }, {.isSwallowTouch = false});
    _imgBtnChange.setVisible(mission.leftCnt > 0);
    if (mission.leftCnt > 0)
        _changeButton =
            gUITool::registerButton(_imgBtnChange, [mission] { mission.refresh(); }, {.isSwallowTouch = false});
}

void ItemMission::unRegEvent()
{
    _claimButton.unregister();
    _changeButton.unregister();
}

} // namespace moru
