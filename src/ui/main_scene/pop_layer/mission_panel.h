/// The daily missions: the strip of the three daily boxes, then one row for each mission.
#pragma once

#include "host/widget/list_view.h"
#include "ui/base/base_pop_layer.h"

namespace moru {

class ItemMission;
class ItemMissionReward;

class MissionPanel final : public BasePopLayer {
public:
    MissionPanel() : BasePopLayer({.csbPath = "csb/view_node/view_mission.csb"}) {}

    static void open() { openPopUp<MissionPanel>(); }

    void updateView() override;

private:
    void initUI() override;
    void regEvent() override;

    void initDailyRewardPnl();
    void updataDailyReward();
    void initDailyMissionPnl();

    host::ListView& _listView = widget<host::ListView>("lvPnl");
    ItemMissionReward* _dailyRewardPnl = nullptr;
    /// The rows by place; each shows a mission that the store holds.
    std::vector<ItemMission*> _missionItem;
};

} // namespace moru
