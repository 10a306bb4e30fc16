/*
 * Stretches the battle page to the screen, fills the honour track, the deck and the card box from
 * their data stores, and redraws each of them when its own push arrives. Taps open pop-ups; the
 * request to open the card box leaves only through the callback given to the detail panel. Drawing
 * reads the stores afresh each time, so the first fill and later pushes share the same methods.
 */
#include "ui/main_scene/page_battle/page_battle_panel.h"

#include "host/widget/loading_bar.h"
#include "module/network/server_stubs.h"
#include "module/pto_data/honor_token_data.h"
#include "module/pto_data/moru_data.h"
#include "module/pto_data/page_ball_data.h"
#include "module/pto_data/page_battle_data.h"
#include "module/pto_data/tips_data.h"
#include "tool/language.h"
#include "tool/logger.h"
#include "ui/main_scene/pop_layer/mission_panel.h"
#include "ui/main_scene/pop_layer/mode_select_pop_layer.h"
#include "ui/main_scene/pop_layer/reward_box_detail_panel.h"
#include "ui/prefab/prefab_ball_small_item.h"
#include "ui/tips/number_tips.h"

namespace moru {
namespace {

constexpr double LEVEL_LABEL_DROP = 80;

} // namespace

void PageBattlePanel::initUI()
{
    // A taller screen spreads the page: the track stays at the top, the entries near the bottom, the island between.
    const host::Size layout = _root.getContentSize();
    // A page 200 higher than its layout lifts the honour track by 200, the island by 110 and the
    // entries by 40. On a shorter page the spare height is 0 and the layout keeps its places.
    const double spare = std::max(getContentSize().height - layout.height, 0.0);
    _root.setContentSize({layout.width, layout.height + spare});
    for (const auto& [name, share] :
         {std::pair("nodeHonor", 1.0), {"nodeErrands", 0.92}, {"nodeIsland", 0.55}, {"nodeEntries", 0.2}}) {
        host::Node& group = _page.get(name);
        // The shift is added to the present position, so a second run would move the groups again.
        group.setPositionY(group.getPosition().y + spare * share);
    }
}

void PageBattlePanel::initView()
{
    _honorTrack.initHonorRewardListView();
    initMoruList();
    refreshBallBox();
    NumberTips::addNumberTip(TipsData::MISSION, _page.get("spbtnTask"),
                             tips_data().getTipsValueByTipsKey(TipsData::MISSION));
}

void PageBattlePanel::initEvent()
{
    onPageClick("spbtnTask", [] { MissionPanel::open(); });
    onPageClick("spbtnCollectionBox", [] {
        // Both counts are read at the tap, so the details show the store's state of that moment,
        // not that of page creation.
        const int needed = PageBattleData::getPerBallBoxNeedCardNum();
        const int cards = page_battle_data().getMyBallCardNum();
        RewardBoxDetail::open(std::string("box211"), {.key = cost_key::QX_CARD_NUM, .num = needed, .owned = cards},
                              [] { server().send(pto::rpc_server_battle_cooperate_open_box{}); });
    });
    onPageClick("spbtnCompeting", [] { ModeSelectPopLayer::open(BATTLE_TYPE::NORMAL); });
    onPageClick("spbtnCooperation", [] {
        // With no plays left the tap does nothing, in line with the grey look that refreshBallBox
        // gives the button.
        if (page_battle_data().getCurLeftCnt() > 0)
            ModeSelectPopLayer::open(BATTLE_TYPE::COOPERATION);
    });
}

void PageBattlePanel::onPageClick(std::string_view name, Callback action) const
{
    // The touch is not swallowed, so a drag that starts on a button can still reach the list
    // beneath it.
    gUITool::registerButton(_page.get(name), std::move(action), {.isSwallowTouch = false});
}

void PageBattlePanel::regEvent()
{
    // Each push redraws only its own part; the honour push rebuilds the track's rows, and with
    // them their tap handlers.
    listen(page_ball_data().regPtoCallBack<pto::rpc_client_moru_deck>([this] { updateBallView(); }));
    listen(page_battle_data().regPtoCallBack<pto::rpc_client_battle_cooperate_info>([this] { refreshBallBox(); }));
    listen(honor_token_data().regPtoCallBack<pto::rpc_client_honor_token_info>(
        [this] { _honorTrack.initHonorRewardListView(); }));
}

void PageBattlePanel::unRegEvent()
{
    // The rows' taps are registered by the rows themselves, apart from the listeners of regEvent,
    // so they are removed through the track.
    _honorTrack.cleanHonorRows();
}

// Runs once per page: the labels are lowered relative to where they stand, and another call would
// lower them again. Later deck changes go to updateBallView alone.
void PageBattlePanel::initMoruList()
{
    // Below the ball, on the island's grass. Until the first deck arrives the slots keep the look of the layout.
    for (BallSmallItem* slot : _ballList)
        if (host::Node* level = gUITool::getChildByName(*slot, "textnumLv"))
            level->setPositionY(level->getPosition().y - LEVEL_LABEL_DROP);
    updateBallView();
}

void PageBattlePanel::updateBallView()
{
    const auto& decks = page_ball_data().getUsingMorulist();
    if (decks.empty())
        return;
    // Decks are numbered from 1, so number 2 reads decks[1]. A number outside the list is logged
    // and the slots keep what they showed.
    const int index = page_ball_data().getCurSelectUsing();
    if (index < 1 || index > static_cast<int>(decks.size())) {
        gLogger::warn(T("rpc_client_moru_deck: no deck %s of %s", index, decks.size()));
        return;
    }
    const std::vector<int>& types = decks[static_cast<std::size_t>(index) - 1].ballList;
    for (std::size_t i = 0; i < _ballList.size(); ++i) {
        BallSmallItem& slot = *_ballList[i];
        // A deck of 3 in 5 slots fills the first three and hides the rest; a longer deck shows
        // only as many as there are slots.
        slot.setVisible(i < types.size());
        if (i >= types.size())
            continue;
        // A type without a card record is still drawn, only without a level.
        const MoruClass* card = moru_data().getQXTypeData(types[i]);
        slot.setData(types[i], card ? std::optional(card->level) : std::nullopt);
    }
}

void PageBattlePanel::refreshBallBox()
{
    const PageBattleData& store = page_battle_data();
    const int needed = PageBattleData::getPerBallBoxNeedCardNum();
    // Starting with 100.0 keeps the division out of whole numbers: 5 cards of 8 give 62.5 percent.
    _page.get<host::LoadingBar>("pbCollectionNum").setPercent(100.0 * store.getMyBallCardNum() / needed);
    _page.get<host::Label>("textnumBallNum").setString(T("%s/%s", store.getMyBallCardNum(), needed));

    auto& times = _page.get<host::Label>("textCooperationTimes");
    const bool hasPlays = store.getCurLeftCnt() > 0;
    if (hasPlays) {
        // Ends a countdown left on the label by an earlier refresh, which would otherwise write
        // over the count.
        times.stopAllActions();
        times.setString(T("%s/%s", store.getCurLeftCnt(), store.getCurAllCnt()));
    } else {
        gTimeTool::downCount(times, static_cast<double>(store.getLeftTime()), T("刷新时间:"));
    }
    gUITool::setSpriteGray(_page.get("spbtnCooperation"), !hasPlays);
}

} // namespace moru
