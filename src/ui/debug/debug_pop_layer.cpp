#include "ui/debug/debug_pop_layer.h"

#include "module/debug/console.h"
#include "ui/tool/color_tool.h"

namespace moru {

DebugPopLayer::DebugPopLayer() : BasePopLayer({.csbPath = "csb/view_node/view_debug.csb", .hasPopAciton = false}) {}

void DebugPopLayer::initUI()
{
    _editBox.setName("editLine");
    _editBox.setAnchorPoint({0, 0});
    _editBox.setFontColor(gColor::BLACK);
}

void DebugPopLayer::initEvent()
{
    onClick("spbtnGo", [this] { runLine(); });
    _editBox.setOnReturn([this] { runLine(); });
}

void DebugPopLayer::runLine()
{
    switch (console::run(_editBox.getText())) {
    case console::Outcome::KeepText:
        break;
    case console::Outcome::ClearText:
        _editBox.setText("");
        break;
    case console::Outcome::Close:
        popDown();
        break;
    }
}

} // namespace moru
