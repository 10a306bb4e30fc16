/*
 * Adds three labels to the list for each note, in the order the notice data gives them.
 */
#include "ui/main_scene/pop_layer/version_desc_panel.h"

#include "module/pto_data/notice_data.h"

namespace moru {

void VersionDescPanel::initView()
{
    for (const pto::BoardNote& note : notice_data().getVerDescList()) {
        createText(52, host::HAlign::Center, note.title);
        createText(24, host::HAlign::Right, note.version);
        // The trailing line breaks set one version apart from the next.
        createText(42, host::HAlign::Left, note.content + "\n\n\n\n");
    }
}

void VersionDescPanel::createText(double fontSize, host::HAlign alignment, std::string_view text)
{
    constexpr double roomForOutline = 8;
    // A list 600 wide gives labels 592 wide.
    const auto label = gUITool::createLabel(fontSize, {_lvPnl.getContentSize().width - roomForOutline, 0}, alignment);
    label->setString(text);
    _lvPnl.pushBackItem(label);
}

} // namespace moru
