/// The top bar: the player's name, level, honour and money, and the way to the menu.
#pragma once

#include "host/widget/loading_bar.h"
#include "ui/base/base_ui_event_node.h"
#include "ui/main_scene/main_navigation.h"

namespace moru {

// Holds no copy of the user's values, only references to the widgets that show them. Those are
// looked up while the node is constructed, so the layout must contain each of these names.
class TopUInode final : public BaseUIEventNode {
public:
    explicit TopUInode(MainNavigation& layer);

private:
    // Fills the bar once at the start, without waiting for an event.
    void initView() override { updateAllProp(); }
    void initEvent() override;
    void regEvent() override;

    void updateAllProp();
    void updateProp(std::string_view key);
    void updateExp();

    // Held by reference and used by the click handlers, so it must outlive this node.
    MainNavigation& _layer;
    host::Label& _textnumDiamond = widget<host::Label>("textnumDiamond");
    host::Label& _textnumCoin = widget<host::Label>("textnumCoin");
    host::Label& _textName = widget<host::Label>("textName");
    host::Label& _textnumLevel = widget<host::Label>("textnumLevel");
    host::Label& _textnumHonor = widget<host::Label>("textnumHonor");
    host::Sprite& _spLevel = widget<host::Sprite>("spLevel");
    host::LoadingBar& _pbLevelProgress = widget<host::LoadingBar>("pbLevelProgress");
};

} // namespace moru
