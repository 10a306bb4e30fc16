/*
 * Joins a mission's configuration row with the server's record and derives from both whether the
 * reward can be claimed. Claiming and replacing send requests and leave this object as it is.
 */
#include "module/mission/mission.h"

#include "module/network/server_stubs.h"
#include "module/shell/shell.h"
#include "tool/language.h"

#include <algorithm>

namespace moru {

// With a target of 10, a progress of 12 is stored as 10. The row is kept by address and must
// outlive the mission.
Mission::Mission(const MissionRow& row, const pto::MissionInfo& record, int replacementsLeft)
    : mid(record.id), progress(std::clamp(record.progress, 0, row.extraData.amount)), state(record.state),
      leftCnt(replacementsLeft), _row(&row)
{}

Mission::ShowState Mission::getMissionShowState() const
{
    if (state == mission_const::STATE_COMPLETED)
        return ShowState::COMPLETE;
    // Full progress alone is not enough: in STATE_NULL even 10 of 10 gives CAN_NOT_GET.
    const bool isDone = state == mission_const::STATE_PROGRESS && progress >= getValue();
    return isDone ? ShowState::CAN_GET : ShowState::CAN_NOT_GET;
}

void Mission::getReward() const
{
    if (getMissionShowState() == ShowState::CAN_GET)
        server().send(pto::rpc_server_mission_complete{mid});
    else
        popNextView();
}

void Mission::popNextView()
{
    shell().showMessage(T("任务未完成!"));
}

void Mission::refresh() const
{
    server().send(pto::rpc_server_mission_change_one{mid});
}

} // namespace moru
