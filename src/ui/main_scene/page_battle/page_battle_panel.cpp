#include "ui/main_scene/page_battle/page_battle_panel.h"

#include "host/widget/loading_bar.h"
#include "module/pto_data/page_battle_data.h"
#include "tool/language.h"
#include "ui/main_scene/pop_layer/mode_select_pop_layer.h"

namespace moru {

void PageBattlePanel::initUI()
{
    // A taller screen spreads the page: the track stays at the top, the entries near the bottom, the island between.
    const host::Size layout = _root.getContentSize();
    const double spare = std::max(getContentSize().height - layout.height, 0.0);
    _root.setContentSize({layout.width, layout.height + spare});
    for (const auto& [name, share] :
         {std::pair("nodeHonor", 1.0), {"nodeErrands", 0.92}, {"nodeIsland", 0.55}, {"nodeEntries", 0.2}}) {
        host::Node& group = _page.get(name);
        group.setPositionY(group.getPosition().y + spare * share);
    }
    refreshBallBox();
}

void PageBattlePanel::initEvent()
{
    onPageClick("spbtnCompeting", [] { ModeSelectPopLayer::open(BATTLE_TYPE::NORMAL); });
    onPageClick("spbtnCooperation", [] {
        if (page_battle_data().getCurLeftCnt() > 0)
            ModeSelectPopLayer::open(BATTLE_TYPE::COOPERATION);
    });
}

void PageBattlePanel::onPageClick(std::string_view name, Callback action) const
{
    gUITool::registerButton(_page.get(name), std::move(action), {.isSwallowTouch = false});
}

void PageBattlePanel::regEvent()
{
    listen(page_battle_data().regPtoCallBack<pto::rpc_client_battle_cooperate_info>([this] { refreshBallBox(); }));
}

void PageBattlePanel::refreshBallBox()
{
    const PageBattleData& store = page_battle_data();
    const int needed = PageBattleData::getPerBallBoxNeedCardNum();
    _page.get<host::LoadingBar>("pbCollectionNum").setPercent(100.0 * store.getMyBallCardNum() / needed);
    _page.get<host::Label>("textnumBallNum").setString(T("%s/%s", store.getMyBallCardNum(), needed));

    auto& times = _page.get<host::Label>("textCooperationTimes");
    const bool hasPlays = store.getCurLeftCnt() > 0;
    if (hasPlays) {
        times.stopAllActions();
        times.setString(T("%s/%s", store.getCurLeftCnt(), store.getCurAllCnt()));
    } else {
        gTimeTool::downCount(times, static_cast<double>(store.getLeftTime()), T("刷新时间:"));
    }
    gUITool::setSpriteGray(_page.get("spbtnCooperation"), !hasPlays);
}

} // namespace moru
