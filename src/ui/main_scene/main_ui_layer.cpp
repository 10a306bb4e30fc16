#include "ui/main_scene/main_ui_layer.h"

#include "ui/main_scene/bottom_ui_node.h"
#include "ui/main_scene/mid_page_view.h"
#include "ui/main_scene/top_ui_node.h"
#include "ui/main_scene/touch_panel.h"
#include "ui/tool/screen_tool.h"

namespace moru {
namespace {

constexpr double topBarHeight = 160;
constexpr double tabBarHeight = 180;

constexpr int barsZ = 50;
constexpr int pagesZ = 20;
constexpr int swipePanelZ = 10;

// Positions in the shop's list.
constexpr int goldSection = 3;
constexpr int diamondSection = 5;

} // namespace

void MainUILayer::initUI()
{
    const ScreenTool screen = gScreenTool();
    addChild(host::make<TopUInode>(*this), barsZ).setPosition(screen.tcp);
    _bottomUINode = &addChild(host::make<BottomUInode>(*this), barsZ);
    _bottomUINode->setPosition(screen.bcp);

    const host::Size pageSize(screen.width, screen.height - topBarHeight - tabBarHeight);
    _pageView = &addChild(host::make<MidPageView>(pageSize, *this), pagesZ);
    _pageView->setPosition(screen.left, screen.bottom + tabBarHeight);
    _touchPanel = &addChild(host::make<TouchPanel>(pageSize, *_pageView), swipePanelZ);
    _touchPanel->setPosition(_pageView->getPosition());
}

void MainUILayer::onFocusIndex(int tab, bool instant)
{
    _bottomUINode->onTabBtnClick(tab, instant);
    _pageView->onFocusIndex(tab, instant);
}

void MainUILayer::onFocusShopGold()
{
    focusShopSection(goldSection);
}

void MainUILayer::onFocusShopDiamond()
{
    focusShopSection(diamondSection);
}

void MainUILayer::focusShopSection(int position)
{
    onFocusIndex(SHOP_TAB, false);
    _pageView->getPage(SHOP_TAB).jumpToItem(position, {0, 0}, {0, 0});
}

void MainUILayer::setSwipeLocked(bool locked)
{
    _touchPanel->setTouchEnabled(!locked);
}

} // namespace moru
