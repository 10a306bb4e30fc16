/// The player's missions and daily boxes. A mission list is announced by the event MISSION_UPDATE.
#pragma once

#include "data/item.h"
#include "module/mission/mission.h"
#include "module/network/pto_pushes.h"
#include "module/pto_data/base_pto_data.h"

#include <array>
#include <utility>

namespace moru {

class TipsData;

class MissionData final : public BasePtoData<pto::rpc_client_daily_reward_info> {
public:
    static constexpr int DAILY_BOX_COUNT = 3;
    /// What each daily box is shown to hold, box 1 first. The game server decides what a box gives; the
    /// development server gives this.
    static constexpr std::array<std::pair<const char*, int>, DAILY_BOX_COUNT> DAILY_BOX_REWARDS{
        {{item_key::GOLD, 300}, {item_key::DIAMOND, 6}, {"QXRAN1", 7}}};
    using Missions = std::map<std::string, Mission, std::less<>>;

    MissionData(pto::HandlerRegistry& handlers, TipsData& tips);

    /// By id.
    Missions getMissionByType(int type = mission_const::NOMAL_MISION) const;
    /// Null when the player does not have it. Valid until the next mission list.
    const Mission* getMission(std::string_view mid) const;
    bool getBoxIsReceived(int box) const;

    /// The mission after the update; null for an id that the table lacks.
    const Mission* updateMission(const pto::MissionInfo& record, int leftCnt);
    void clearMissionsByType(int type = mission_const::NOMAL_MISION);
    /// Counts what waits to be taken, for the red dot.
    void setMissionTipNum();
    void clearMissions();

private:
    void rpc_client_mission_list(const pto::rpc_client_mission_list& message);
    void rpc_client_mission_extern_list(const pto::rpc_client_mission_extern_list& message);
    void rpc_client_daily_reward_info(const pto::rpc_client_daily_reward_info& message);

    TipsData& _tips;
    Missions _missions;
    std::vector<int> _takenBoxes;
    Subscription _onReenter = onReenterGame([this] { clearMissions(); });
};

MissionData& mission_data();

} // namespace moru
