/// The list that drops from the top bar's menu button. Each entry opens another pop-up.
#pragma once

#include "ui/base/base_pop_layer.h"

namespace moru {

class MenuPanel final : public BasePopLayer {
public:
    explicit MenuPanel(host::Vec2 corner) : BasePopLayer({.csbPath = "csb/view_node/view_menu.csb", .popPos = corner})
    {}

    /// At the lower right corner of the menu button.
    static void open(double x, double y) { openPopUp<MenuPanel>(host::Vec2(x, y)); }

private:
    void initView() override;
    void initEvent() override;
    /// The copy of the menu button stays in its place.
    host::Node& animatedNode() override { return widget("rootPanel"); }

    void choose(std::string_view func);
};

} // namespace moru
