/// The page that the main scene opens on: the honour track, the deck in use and the ways into a match.
#pragma once

#include "ui/base/base_main_ui_page_list_view.h"
#include "ui/main_scene/page_battle/honor_track.h"
#include "ui/prefab/prefab_ball_small_item.h"

namespace moru {

class PageBattlePanel final : public BaseMainUIPageListView {
public:
    using BaseMainUIPageListView::BaseMainUIPageListView;

private:
    void initUI() override;
    void initView() override;
    void initEvent() override;
    void regEvent() override;
    void unRegEvent() override;

    void initMoruList();
    void updateBallView();
    void refreshBallBox();
    void onPageClick(std::string_view name, Callback action) const;

    host::Node& _root = pushBackItem(gUITool::createUIByCsb("csb/main_scene/", "pnl_battle_page"));
    Widgets _page = gUITool::initCommonWidget(_root, "pnl_battle_page");
    std::vector<BallSmallItem*> _ballList = _page.prefabs<BallSmallItem>("ballItem");
    HonorTrack _honorTrack{_page};
};

} // namespace moru
