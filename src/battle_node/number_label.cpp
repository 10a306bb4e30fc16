/*
 * Makes the outlined digit labels of the field and writes numbers into them rounded to whole ones:
 * 12.7 shows as 13.
 */
#include "battle_node/number_label.h"

#include "ui/tool/color_tool.h"
#include "ui/tool/font_tool.h"

#include <fmt/core.h>

namespace moru {

std::shared_ptr<host::Label> createNumberLabel(double fontSize)
{
    auto label = gFontTool::createDefaultTTFLabelNum(fontSize);
    label->enableOutline(gColor::BLACK, 2);
    return label;
}

void showNumber(host::Label& label, double number)
{
    label.setString(fmt::format("{:.0f}", number));
}

} // namespace moru
