/// The developer console: one line for a server command or a simulated remote call.
#pragma once

#include "host/widget/edit_box.h"
#include "module/debug/console.h"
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

    /// The console's operations that take no argument, which "/name" reaches as it reaches "rpc" and "eval".
    const console::Operations _operations{
        {"popUp", [this] { popUp(); }},
        {"popDown", [this] { popDown(); }},
        {"updateView", [this] { updateView(); }},
        {"onOpened", [this] { onOpened(); }},
        {"open", [] { open(); }},
    };
    host::Node& _imgBtnBg = widget("imgBtnBg");
    host::EditBox& _editBox = _imgBtnBg.add<host::EditBox>(_imgBtnBg.getContentSize(), "sprite/img_ball_bg.png");
};

} // namespace moru
