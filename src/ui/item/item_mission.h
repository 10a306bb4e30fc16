/// One daily mission in the missions panel: its progress, its reward, and the buttons that claim and replace it.
#pragma once

#include "module/mission/mission.h"
#include "ui/base/base_ui_event_panel.h"

namespace moru {

class ItemMission final : public BaseItem<Mission> {
public:
    ItemMission();

    const std::string& mid() const { return data().mid; }

private:
    void initUI() override;
    void updateView() override;
    void unRegEvent() override;

    host::Node& _imgTaskAwardBg = widget("imgTaskAwardBg");
    host::Node& _imgBtnChange = widget("imgBtnChange");
    Button _claimButton;
    Button _changeButton;
};

} // namespace moru
