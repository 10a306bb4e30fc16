/// The page that the main scene opens on: the honour track, the deck in use and the ways into a match.
#pragma once

#include "ui/base/base_main_ui_page_list_view.h"
#include "ui/prefab/prefab_ball_small_item.h"

namespace moru {

class HonorReward;

class PageBattlePanel final : public BaseMainUIPageListView {
public:
    using BaseMainUIPageListView::BaseMainUIPageListView;

    /// Where an honour stands along the honour track, in the track list's units, for rows of that width.
    static double honorPosition(int honor, double rowWidth);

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

    void initHonorRewardListView();
    void updateHonorListView();
    void setLoadingBarRelativeW();
    void setHistoryLoadingBarRelativeW();
    void cleanHonorRows();

    host::Node& _root = pushBackItem(gUITool::createUIByCsb("csb/main_scene/", "pnl_battle_page"));
    Widgets _page = gUITool::initCommonWidget(_root, "pnl_battle_page");
    host::ListView& _lvHonorReward = _page.get<host::ListView>("lvHonorReward");
    std::vector<BallSmallItem*> _ballList = _page.prefabs<BallSmallItem>("ballItem");

    std::vector<HonorReward*> _honorRows;
    /// The width of one column of the track; the spacer before the first milestone is as wide.
    double _rowWidth = 0;
    double _honorPos = 0;
    double _historyHonorPos = 0;
    /// As read at the last build.
    int _honor = 0;
    int _historyHonor = 0;
};

} // namespace moru
