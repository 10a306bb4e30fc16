/// One mission of the player.
#pragma once

#include "data/cfg_progress.h"
#include "module/mission/mission_const.h"
#include "module/network/pto_records.h"

namespace moru {

/// A plain value: a screen that outlasts a mission list keeps the id and asks the store again.
class Mission {
public:
    enum class ShowState { CAN_GET = 1, CAN_NOT_GET = 2, COMPLETE = 3 };

    Mission(const MissionRow& row, const pto::MissionInfo& record, int replacementsLeft);

    const MissionRow& cfgInfo() const { return *_row; }
    int type() const { return _row->type; }
    /// The target.
    int getValue() const { return _row->extraData.amount; }
    ShowState getMissionShowState() const;

    /// Claims the reward, or tells the player that the mission is not done.
    void getReward() const;
    static void popNextView();
    /// Asks for another mission in place of this one.
    void refresh() const;

    std::string mid;
    /// From 0 to the target.
    int progress;
    int state;
    /// The replacements that the player has left today.
    int leftCnt;

private:
    const MissionRow* _row;
};

} // namespace moru
