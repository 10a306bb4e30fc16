/*
 * Loads a panel layout, places it at the node's origin and keeps the node and the panel the same
 * size.
 */
#include "ui/base/base_ui_event_panel.h"

#include "tool/language.h"

namespace moru {

BaseUIEventPanel::BaseUIEventPanel(std::string_view folder, std::string_view name)
    : UINode(gUITool::createUIByCsb(folder, name), T("%s%s.csb", folder, name))
{
    host::Node& panel = widgets().root();
    panel.setAnchorPoint({0, 0});
    panel.setPosition(0, 0);
    // The qualified call sets only this node's size; the panel already has it.
    Node::setContentSize(panel.getContentSize());
}

void BaseUIEventPanel::setContentSize(host::Size size)
{
    Node::setContentSize(size);
    widgets().root().setContentSize(size);
}

} // namespace moru
