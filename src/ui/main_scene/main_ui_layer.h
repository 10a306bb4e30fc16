/// The frame of the main scene: the top bar, the tab bar and the pages between them.
#pragma once

#include "ui/base/base_layer.h"
#include "ui/main_scene/main_navigation.h"

namespace moru {

class BottomUInode;
class MidPageView;
class TouchPanel;

class MainUILayer final : public BaseLayer, public MainNavigation {
public:
    /// Has the pictures of the bars, of the pages' layouts and tiles, and of every moru and level decoded with the
    /// next frame. Only nodes are built, so nothing is asked of the server.
    static void preloadPictures();

    void onFocusIndex(int tab, bool instant) override;
    void onFocusShopGold() override;
    void onFocusShopDiamond() override;

    void setSwipeLocked(bool locked);

private:
    void initUI() override;
    void focusShopSection(int position);

    BottomUInode* _bottomUINode = nullptr;
    MidPageView* _pageView = nullptr;
    TouchPanel* _touchPanel = nullptr;
};

} // namespace moru
