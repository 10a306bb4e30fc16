/*
 * Hands the typed line to the console, from the go button or the edit box's return alike. The box
 * is emptied only on the ClearText outcome; after another outcome the text stays.
 */
#include "ui/debug/debug_pop_layer.h"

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
    if (console::run(_editBox.getText(), _operations) == console::Outcome::ClearText)
        _editBox.setText("");
}

} // namespace moru
