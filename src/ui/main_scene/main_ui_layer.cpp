/*
 * Builds the main scene's frame and passes every change of page through one place. The bars and
 * the page view receive this layer as their navigation, and onFocusIndex keeps the tab bar and the
 * pages on the same tab. The shop shortcuts go the same way and then jump within the shop's list.
 * The preloading builds throwaway nodes of the same kinds, to find out which pictures they use.
 */
#include "ui/main_scene/main_ui_layer.h"

#include "data/cfg_moru.h"
#include "tool/resources.h"
#include "ui/main_scene/bottom_ui_node.h"
#include "ui/main_scene/mid_page_view.h"
#include "ui/main_scene/top_ui_node.h"
#include "ui/main_scene/touch_panel.h"
#include "ui/prefab/prefab_common_ball.h"
#include "ui/tool/res_path_tool.h"
#include "ui/tool/screen_tool.h"
#include "ui/tool/ui_tool.h"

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

/// The layouts of the pages and of the tiles that lists put on them.
constexpr std::array PAGE_LAYOUT_FOLDERS{"csb/main_scene", "csb/prefab"};

// Lets the bars be built for preloading without a scene behind them: their navigation calls end
// here.
struct NowhereToGo final : MainNavigation {
    void onFocusIndex(int /*tab*/, bool /*instant*/) override {}
    void onFocusShopGold() override {}
    void onFocusShopDiamond() override {}
};

} // namespace

void MainUILayer::preloadPictures()
{
    NowhereToGo nowhere;
    gUITool::preloadPictures(*host::make<TopUInode>(nowhere));
    gUITool::preloadPictures(*host::make<BottomUInode>(nowhere));

    const std::filesystem::path& root = resources::packagedRoot();
    for (const std::string_view folder : PAGE_LAYOUT_FOLDERS) {
        std::error_code unreadable;
        // With an error code, a folder that can't be opened gives an empty iteration instead of an
        // exception. Layout paths are made relative to the root, with forward slashes, as in
        // "csb/prefab/name.csb".
        for (const auto& entry : std::filesystem::directory_iterator(root / folder, unreadable))
            if (entry.path().extension() == ".csb")
                gUITool::preloadPictures(
                    *gUITool::createNodeByCsb(entry.path().lexically_relative(root).generic_string()));
    }

    const auto ball = host::make<PrefabCommonBall>();
    // One ball serves every type, so its pictures must be collected after each setData, before the
    // next type replaces them.
    for (int qxType = 1; qxType <= MORU_TYPE_COUNT; ++qxType) {
        ball->setData(qxType);
        gUITool::preloadPictures(*ball);
    }
    for (int level = 1; level <= gResPathTool::LAST_LEVEL_ICON; ++level)
        host::Picture::preload(gResPathTool::getLevelIconRes(level));
}

void MainUILayer::initUI()
{
    const ScreenTool screen = gScreenTool();
    addChild(host::make<TopUInode>(*this), barsZ).setPosition(screen.tcp);
    _bottomUINode = &addChild(host::make<BottomUInode>(*this), barsZ);
    _bottomUINode->setPosition(screen.bcp);

    // The pages get what the two bars leave: a screen 1920 high gives 1920 - 160 - 180 = 1580.
    const host::Size pageSize(screen.width, screen.height - topBarHeight - tabBarHeight);
    _pageView = &addChild(host::make<MidPageView>(pageSize, *this), pagesZ);
    _pageView->setPosition(screen.left, screen.bottom + tabBarHeight);
    // The panel needs the page view, so it is built after it. It covers the same area, but its
    // lower z puts it beneath the pages.
    _touchPanel = &addChild(host::make<TouchPanel>(pageSize, *_pageView), swipePanelZ);
    _touchPanel->setPosition(_pageView->getPosition());
}

void MainUILayer::onFocusIndex(int tab, bool instant)
{
    // Both are told each time: the tab bar ignores a tab it already shows, but the page view still
    // gets the call.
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
    // The shop is brought up first, then its list jumps to the section, also when the shop was
    // already the current page.
    onFocusIndex(SHOP_TAB, false);
    _pageView->getPage(SHOP_TAB).jumpToItem(position, {0, 0}, {0, 0});
}

void MainUILayer::setSwipeLocked(bool locked)
{
    _touchPanel->setTouchEnabled(!locked);
}

} // namespace moru
