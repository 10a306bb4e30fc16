/// A cell of the reward list: a moru and how many of its cards were received.
#pragma once

#include "ui/base/base_ui_event_panel.h"

namespace moru {

class RewardShowItem final : public BaseUIEventPanel {
public:
    RewardShowItem();

    void setData(int qxType, int num);
    /// Hides the card, and after the delay turns it face up with a flash.
    void reveal(double delaySeconds);
};

} // namespace moru
