/*
 * Lays out the tab bar around the selected tab, whose slot is twice as wide as the others. Buttons
 * pass taps to the navigation, which is expected to call back onTabBtnClick; that call moves the
 * buttons, the highlight and the lines together. Nothing is placed along the bar before the first
 * such call.
 */
#include "ui/main_scene/bottom_ui_node.h"

#include "data/cfg_screen.h"
#include "ui/tool/screen_tool.h"

#include <utility>

namespace moru {
namespace {

// The lines and the right arrow rely on this count, while the buttons come from the table, so both
// must agree. Five tabs, one of them double, make six slots of 180, which is the full 1080 of the
// bar.
constexpr int tabCount = 5;
constexpr double slotWidth = 180;
constexpr double halfBar = 540;
constexpr double moveSeconds = 0.2;
constexpr double arrowInset = 45;

/// Where the slot of a tab begins: those right of the selected one give way to its double width.
double leftEdgeOf(int tab, int selectedTab)
{
    // With tab 3 selected, tab 3 begins at 2 * 180 - 540 = -180 and tab 4 at 4 * 180 - 540 = 180,
    // which leaves 360 for tab 3. A tab one past the last gives the bar's right end, 540.
    return (selectedTab < tab ? tab : tab - 1) * slotWidth - halfBar;
}

double centreOf(int tab, int selectedTab)
{
    return (leftEdgeOf(tab, selectedTab) + leftEdgeOf(tab + 1, selectedTab)) / 2;
}

void slide(host::Node& node, host::Vec2 position, bool instant)
{
    // A slide still running would pull the node away from its new position, even after an instant
    // move.
    node.stopAllActions();
    if (instant)
        node.setPosition(position);
    else
        gUITool::moveTo(node, position, moveSeconds);
}

} // namespace

MainBotBtn::MainBotBtn(int tab, const MainTabRow& row, MainNavigation& layer) : BasePrefab(PREFAB_NAME), _tab(tab)
{
    setName("tab_" + row.pnl);
    widget<host::Sprite>("spbtn").setTexture(row.spBtnRes);
    widget<host::Label>("textName").setString(row.name);
    widget("spDisableBg").setVisible(!row.active);
    onClick("spbtn", [&layer, tab] { layer.onFocusIndex(tab, false); }).setEnable(row.active);
}

void MainBotBtn::onSelectTabBtn(int selectedTab, bool instant)
{
    if (selectedTab == _tab)
        select(instant);
    else
        unselect(instant);
    // Buttons whose selection didn't change move too, since the wide slot shifts their places.
    slide(*this, {centreOf(_tab, selectedTab), 0}, instant);
}

void MainBotBtn::select(bool instant)
{
    // The picture changes only when the state does, so a button that stays selected doesn't start
    // its animation again.
    if (!std::exchange(_isSelected, true))
        showPicture(1, {0, 30}, instant);
}

void MainBotBtn::unselect(bool instant)
{
    if (std::exchange(_isSelected, false))
        showPicture(0.9, {0, 20}, instant);
}

void MainBotBtn::showPicture(double scale, host::Vec2 position, bool instant)
{
    // The slide must come before the scaling, because it stops all actions of the picture and
    // would end a scaling already begun.
    slide(_picture, position, instant);
    if (instant)
        _picture.setScale(scale);
    else
        gUITool::scaleTo(_picture, scale, moveSeconds);
}

// The arrows are children of the highlight, which is declared before them and so exists when they
// are added.
BottomUInode::BottomUInode(MainNavigation& layer)
    : _leftArrow(addArrow(arrowInset)), _rightArrow(addArrow(_highlight.getContentSize().width - arrowInset))
{
    setName("bottomUINode");
    _highlight.setName("highlight");
    _rightArrow.setFlippedX(true);
    // The background keeps taps between the buttons from what lies beneath.
    addPart("sprite/img_main_menu_bg.png", 0).addTouchListener({});

    int tab = 0;
    for (const MainTabRow& row : loadCfg<cfg_main_ui>())
        _tabBtn.push_back(&addChild(host::make<MainBotBtn>(++tab, row, layer), 10));
    // Five tabs need six lines, one at each edge including both ends.
    for (int line = 0; line <= tabCount; ++line) {
        _lines.push_back(&addPart("sprite/img_main_menu_line.png", 5));
        _lines.back()->setName("line");
    }
}

host::Sprite& BottomUInode::addPart(std::string_view path, int zOrder)
{
    auto& part = addChild(host::make<host::Sprite>(path), zOrder);
    part.setAnchorPoint(ScreenTool::apcb);
    return part;
}

host::Sprite& BottomUInode::addArrow(double x)
{
    auto& arrow = _highlight.add<host::Sprite>("sprite/img_arrow.png");
    arrow.setName("arrow");
    arrow.setPosition(x, _highlight.getContentSize().height / 2);
    return arrow;
}

void BottomUInode::onTabBtnClick(int tab, bool instant)
{
    // The index starts at 0, which is no tab, so the first selection lays out the bar; choosing
    // the same tab again does nothing.
    if (std::exchange(_curSelectIndex, tab) == tab)
        return;
    for (MainBotBtn* button : _tabBtn)
        button->onSelectTabBtn(tab, instant);
    slide(_highlight, {centreOf(tab, tab), 0}, instant);
    int slot = 0;
    for (host::Node* line : _lines)
        slide(*line, {leftEdgeOf(++slot, tab), 0}, instant);
    _leftArrow.setVisible(tab != 1);
    _rightArrow.setVisible(tab != tabCount);
}

} // namespace moru
