/// The one switch through which the bars and the page view change pages.
#pragma once

namespace moru {

/// Tabs count from 1, in the order of cfg_main_ui.
class MainNavigation {
public:
    static constexpr int SHOP_TAB = 1;
    static constexpr int BATTLE_TAB = 3;

    virtual ~MainNavigation() = default;

    virtual void onFocusIndex(int tab, bool instant) = 0;
    virtual void onFocusShopGold() = 0;
    virtual void onFocusShopDiamond() = 0;
};

} // namespace moru
