/// The reward of the arena for a number of wins, claimed by a tap once the run has that many.
#pragma once

#include "data/cfg_progress.h"
#include "ui/base/base_ui_event_panel.h"
#include "ui/main_scene/reward_cell.h"

namespace moru {

class ArenaWinReward final : public BaseItem<ArenaWinRewardRow> {
public:
    explicit ArenaWinReward(int wins);

    /// Redraws the claimed state as well.
    void setWinNum(int wins);

private:
    void updateView() override;
    void unRegEvent() override { _button.unregister(); }

    void receivedReward(const std::string& key) const;
    static void popNextView();

    const int _index;
    int _wins = 0;
    RewardCell _cell{widget("spbtnReward"), widget<host::Sprite>("spCoin"), widget<host::Sprite>("spBox"),
                     widget<host::Label>("textnumCoinNum"), widget("spTick")};
    Button _button;
};

} // namespace moru
