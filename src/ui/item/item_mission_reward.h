/// The strip of the three daily boxes at the head of the missions panel.
#pragma once

#include "ui/base/base_ui_event_panel.h"

#include <array>

namespace moru {

class ItemMissionReward final : public BaseUIEventPanel {
public:
    ItemMissionReward();

    void updateView();

private:
    void initUI() override;
    void unRegEvent() override;

    std::array<Button, 3> _buttons;
};

} // namespace moru
