/// The volumes of effects and music, and the player's id.
#pragma once

#include "ui/base/base_pop_layer.h"

namespace moru {

class SettingPanel final : public BasePopLayer {
public:
    SettingPanel() : BasePopLayer({.csbPath = "csb/view_node/view_setting.csb"}) {}

    static void open() { openPopUp<SettingPanel>(); }

private:
    void initView() override;
    void initEvent() override;
};

} // namespace moru
