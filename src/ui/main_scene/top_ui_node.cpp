/*
 * Keeps the top bar in step with the user's data and routes its buttons to the menu, the player's
 * information and the shop. Events only say that something changed: the values shown are read
 * afresh from the user each time.
 */
#include "ui/main_scene/top_ui_node.h"

#include "module/pto_data/level_exp_data.h"
#include "ui/main_scene/pop_layer/menu_pop_layer.h"
#include "ui/main_scene/pop_layer/my_information_pop_layer.h"
#include "ui/tool/res_path_tool.h"

#include <limits>

namespace moru {

TopUInode::TopUInode(MainNavigation& layer) : UINode("csb/main_scene/node_top.csb"), _layer(layer)
{
    setName("topNode");
}

void TopUInode::initEvent()
{
    // Measured now: a button that is being pressed has shrunk.
    const host::Rect more = widget("spbtnMore").getWorldBoundingBox();
    // The corner is kept in this node's own space and turned back into world space at the click,
    // so the menu still opens at the bar if the bar has moved since.
    onClick("spbtnMore", [this, corner = convertToNodeSpace({more.right(), more.y})] {
        const host::Vec2 onScreen = convertToWorldSpace(corner);
        MenuPanel::open(onScreen.x, onScreen.y);
    });
    onClick("spPlayerInfoBg", MyInformationPanel::open);
    onClick("spbtnDiamond", [this] { _layer.onFocusShopDiamond(); }, {.isSwallowTouch = false});
    onClick("spbtnCoin", [this] { _layer.onFocusShopGold(); }, {.isSwallowTouch = false});
}

void TopUInode::regEvent()
{
    listen(gEventConst::UPDATE_PROP, [this] { updateAllProp(); });
    // The amount that comes with the event is ignored, because updateProp reads the new total
    // itself.
    listen(gEventConst::SUB_PROP_ITEM, [this](std::string_view key, int) { updateProp(key); });
}

void TopUInode::updateAllProp()
{
    for (const std::string_view key : {"Exp", "Gold", "Diamond"})
        updateProp(key);
    _textName.setString(gUser().getName());
    _spLevel.setTexture(gResPathTool::getLevelIconRes(gUser().getGrade()));
    _textnumHonor.setString(std::to_string(gUser().getHonor()));
}

// Other keys change nothing; name, level icon and honour are refreshed by updateAllProp alone.
void TopUInode::updateProp(std::string_view key)
{
    if (key == "Exp")
        updateExp();
    else if (key == "Gold")
        _textnumCoin.setString(std::to_string(gUser().getGold()));
    else if (key == "Diamond")
        _textnumDiamond.setString(std::to_string(gUser().getDiamond()));
}

void TopUInode::updateExp()
{
    const int level = gUser().getGrade();
    // The check keeps level + 1 from overflowing.
    const int nextLevelExp = level < std::numeric_limits<int>::max() ? LevelExpData::getIdInfoExp(level + 1) : 0;
    _textnumLevel.setString(std::to_string(level));
    // 30 of 120 shows 25 percent. Where no positive need is known the bar is full, which also
    // avoids a division by zero.
    _pbLevelProgress.setPercent(nextLevelExp > 0 ? 100.0 * gUser().getExp() / nextLevelExp : 100);
}

} // namespace moru
