/// The tab bar: a button for each row of cfg_main_ui, and a sliding highlight twice as wide as a tab.
#pragma once

#include "ui/main_scene/main_navigation.h"
#include "ui/prefab/base_prefab.h"

namespace moru {

struct MainTabRow;

/// Named "tab_" and the kind of its page.
class MainBotBtn final : public BasePrefab {
public:
    static constexpr std::string_view PREFAB_NAME = "prefab_main_bot_btn";

    MainBotBtn(int tab, const MainTabRow& row, MainNavigation& layer);

    void onSelectTabBtn(int selectedTab, bool instant);

private:
    void select(bool instant);
    void unselect(bool instant);
    void showPicture(double scale, host::Vec2 position, bool instant);

    int _tab;
    bool _isSelected = false;
    /// Carries the button, whose own scale belongs to its press.
    host::Node& _picture = widget("nodePicture");
};

class BottomUInode final : public BaseUIEventNode {
public:
    explicit BottomUInode(MainNavigation& layer);

    void onTabBtnClick(int tab, bool instant);

private:
    host::Sprite& addPart(std::string_view path, int zOrder);
    host::Sprite& addArrow(double x);

    host::Sprite& _highlight = addPart("sprite/img_main_menu_select.png", 1);
    host::Sprite& _leftArrow;
    host::Sprite& _rightArrow;
    std::vector<MainBotBtn*> _tabBtn;
    std::vector<host::Node*> _lines;
    int _curSelectIndex = 0;
};

} // namespace moru
