/*
 * Fills the row with a level and its experience, or hides it when no level is given, leaving the
 * labels' former text in place unseen.
 */
#include "ui/item/item_level_exp.h"

#include "ui/tool/res_path_tool.h"

namespace moru {

LevelExpItem::LevelExpItem() : BaseUIEventPanel(gResPathTool::csb_item, "item_view_lev") {}

void LevelExpItem::setData(std::optional<int> level, int exp)
{
    _level = level;
    _exp = exp;
    setVisible(level.has_value());
    if (!level)
        return;
    widget<host::Label>("textnumLev").setString(std::to_string(*level));
    widget<host::Label>("textnumLevExp").setString(std::to_string(exp));
}

} // namespace moru
