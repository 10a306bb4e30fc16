/// The page that the main scene opens on: the honour track, the deck in use and the ways into a match.
#pragma once

#include "ui/base/base_main_ui_page_list_view.h"

namespace moru {

class PageBattlePanel final : public BaseMainUIPageListView {
public:
    using BaseMainUIPageListView::BaseMainUIPageListView;

private:
    void initUI() override;
    void initEvent() override;
    void regEvent() override;

    void refreshBallBox();
    void onPageClick(std::string_view name, Callback action) const;

    host::Node& _root = pushBackItem(gUITool::createUIByCsb("csb/main_scene/", "pnl_battle_page"));
    Widgets _page = gUITool::initCommonWidget(_root, "pnl_battle_page");
};

} // namespace moru
