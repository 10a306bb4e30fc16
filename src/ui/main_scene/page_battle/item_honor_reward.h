/// One milestone of the honour track: its threshold, and its free and royal rewards, each claimed by a tap.
#pragma once

#include "data/cfg_progress.h"
#include "ui/base/base_ui_event_panel.h"
#include "ui/main_scene/reward_cell.h"

#include <optional>

namespace moru {

class HonorReward final : public BaseUIEventPanel {
public:
    /// The reward tracks of the claim request.
    static constexpr int TRACK_FREE = 1;
    static constexpr int TRACK_VIP = 2;

    HonorReward();

    /// Without a milestone the row is an empty spacer at either end of the track.
    void setData(const HonorTokenRow* row, int id = 0, int honor = 0, bool isVipToken = false,
                 bool isReceivedFree = false, bool isReceivedVip = false);
    void updateBtnState(int honor, bool isVipToken, bool isReceivedFree, bool isReceivedVip);
    void clean() { unRegEvent(); }

private:
    void unRegEvent() override;
    void drawSide(const RewardCell& side, const ItemAmount& reward) const;
    void registerSide(const RewardCell& side, int track);
    void onSideClick(int track) const;
    void receivedReward(const std::string& key, int track) const;
    static void popNextView();

    RewardCell _free{widget("spbtnBaseReward"), widget<host::Sprite>("spFreeCoin"), widget<host::Sprite>("spFreeBox"),
                     widget<host::Label>("textnumFreeCoinNum"), widget("spFreeTick")};
    RewardCell _vip{widget("spbtnVipReward"), widget<host::Sprite>("spVipCoin"), widget<host::Sprite>("spVipBox"),
                    widget<host::Label>("textnumVipCoinNum"), widget("spVipTick")};
    std::optional<HonorTokenRow> _row;
    int _id = 0;
    int _honor = 0;
    bool _isVipToken = false;
    bool _isReceivedFree = false;
    bool _isReceivedVip = false;
    Button _freeButton;
    Button _vipButton;
};

} // namespace moru
