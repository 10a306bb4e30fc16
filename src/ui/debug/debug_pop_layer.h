/// The developer console: one line for a server command or a simulated remote call.
#pragma once

#include "host/widget/edit_box.h"
#include "ui/base/base_pop_layer.h"

namespace moru {

class DebugPopLayer final : public BasePopLayer {
public:
    DebugPopLayer();

    static void open() { openPopUp<DebugPopLayer>(); }

private:
    void initUI() override;
    void initEvent() override;
    void onOpened() override { _editBox.focus(); }

    void runLine();

    host::Node& _imgBtnBg = widget("imgBtnBg");
    host::EditBox& _editBox = _imgBtnBg.add<host::EditBox>(_imgBtnBg.getContentSize(), "sprite/img_ball_bg.png");
};

} // namespace moru
