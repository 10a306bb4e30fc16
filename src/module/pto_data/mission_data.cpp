#include "module/pto_data/mission_data.h"

#include "module/network/handler_registry.h"
#include "module/pto_data/tips_data.h"
#include "tool/event_mgr.h"

#include <algorithm>

namespace moru {

MissionData::MissionData(pto::HandlerRegistry& handlers, TipsData& tips) : _tips(tips)
{
    handlers.add(*this, &MissionData::rpc_client_mission_list);
    handlers.add(*this, &MissionData::rpc_client_mission_extern_list);
    handlers.add(*this, &MissionData::rpc_client_daily_reward_info);
}

MissionData::Missions MissionData::getMissionByType(int type) const
{
    Missions missions = _missions;
    std::erase_if(missions, [&](const auto& entry) { return entry.second.type() != type; });
    return missions;
}

const Mission* MissionData::getMission(std::string_view mid) const
{
    const auto entry = _missions.find(mid);
    return entry == _missions.end() ? nullptr : &entry->second;
}

bool MissionData::getBoxIsReceived(int box) const
{
    return std::ranges::count(_takenBoxes, box) > 0;
}

const Mission* MissionData::updateMission(const pto::MissionInfo& record, int leftCnt)
{
    const MissionRow* row = loadCfg<cfg_mission>().find(record.id);
    if (!row)
        return nullptr;
    return &_missions.insert_or_assign(record.id, Mission(*row, record, leftCnt)).first->second;
}

void MissionData::clearMissionsByType(int type)
{
    std::erase_if(_missions, [&](const auto& entry) { return entry.second.type() == type; });
}

void MissionData::setMissionTipNum()
{
    const auto claimable = std::ranges::count_if(
        _missions, [](const auto& entry) { return entry.second.getMissionShowState() == Mission::ShowState::CAN_GET; });
    const int boxesLeft = std::max(0, DAILY_BOX_COUNT - static_cast<int>(_takenBoxes.size()));
    const int count = static_cast<int>(claimable) + boxesLeft;
    _tips.setTipsValueByTipsKey(TipsData::MISSION, count);
    gEventMgr.trigEvent(gEventConst::NUMBER_TIPS_CHANGED, TipsData::MISSION, count);
}

void MissionData::clearMissions()
{
    _missions.clear();
    _takenBoxes.clear();
}

void MissionData::rpc_client_mission_list(const pto::rpc_client_mission_list& message)
{
    for (const pto::MissionInfo& record : message.missions)
        updateMission(record, message.leftCnt);
    setMissionTipNum();
    gEventMgr.trigEvent(gEventConst::MISSION_UPDATE);
}

void MissionData::rpc_client_mission_extern_list(const pto::rpc_client_mission_extern_list& message)
{
    clearMissionsByType();
    rpc_client_mission_list({message.missions, message.leftCnt});
}

void MissionData::rpc_client_daily_reward_info(const pto::rpc_client_daily_reward_info& message)
{
    _takenBoxes = message.boxes;
    keepAtMost(_takenBoxes, DAILY_BOX_COUNT, "daily boxes taken");
    setMissionTipNum();
    doPtoCallBack(message);
}

} // namespace moru
