/*
 * Drives the two panels of an arena run: one offers balls to pick, the other shows the wins, the
 * deck and the button that starts a match or ends the run. Their base stretches the layout, draws
 * the deck and handles the return button. Both redraw from the arena store, when shown and on its
 * pushes, and leave switching between panels to the page. The store's run state decides the moves:
 * a run in play takes the player out of the selection, and no run closes the entry panel.
 */
#include "ui/main_scene/page_event/arena_panels.h"

#include "host/widget/loading_bar.h"
#include "module/pto_data/arena_data.h"
#include "module/pto_data/battle_data.h"
#include "tool/language.h"
#include "tool/logger.h"
#include "ui/main_scene/page_event/arena_prefabs.h"
#include "ui/main_scene/page_event/item_arena_win_reward.h"
#include "ui/main_scene/page_event/page_event_panel.h"
#include "ui/prefab/prefab_ball_small_item.h"
#include "ui/tool/res_path_tool.h"

namespace moru {

ArenaPanel::ArenaPanel(std::string_view name, PageEventPanel& page, double height)
    : BaseUIEventPanel(gResPathTool::csb_main_scene_page_event_ui, name), _page(page)
{
    setName(std::string(name));
    // The head stays at the top and the foot near the bottom; what lies between takes the middle of the spare height.
    const host::Size layout = getContentSize();
    // With 200 to spare the head rises by 200, the middle by 110 and the foot by 30; a page lower
    // than the layout leaves all three in place.
    const double spare = std::max(height - layout.height, 0.0);
    setContentSize({layout.width, layout.height + spare});
    for (const auto& [group, share] : {std::pair("nodeHead", 1.0), {"nodeMiddle", 0.55}, {"nodeFoot", 0.15}}) {
        host::Node& node = widget(group);
        node.setPositionY(node.getPosition().y + spare * share);
    }
    auto& root = dynamic_cast<host::Panel&>(widgets().root());
    // The root takes and swallows touches so that they do not fall through to what lies under the
    // panel.
    root.setTouchEnabled(true);
    root.setSwallowTouches(true);
}

// Serves both panels: the caller hides itself, then has the page put away both, whichever of them
// was open.
void ArenaPanel::onReturnClick()
{
    setVisible(false);
    _page.hideArenaEntryPnl();
    _page.hideArenaSelectPnl();
}

void ArenaPanel::showDeck()
{
    const std::vector<int>& deck = arena_data().getCurBalls();
    for (std::size_t slot = 0; slot < _balls.size(); ++slot) {
        BallSmallItem& ball = *_balls[slot];
        if (slot < deck.size()) {
            ball.setData(deck[slot]);
            // Needed after setData, since an earlier, shorter deck may have hidden this slot's
            // icon.
            ball.showIcon();
        } else {
            ball.hideIcon();
        }
        ball.hideLevel();
    }
}

ArenaSelectPnl::ArenaSelectPnl(PageEventPanel& page, double height) : ArenaPanel("pnl_arena_select", page, height) {}

void ArenaSelectPnl::initEvent()
{
    onClick("spbtnReturn", [this] { onReturnClick(); }, {.isSwallowTouch = false});
}

void ArenaSelectPnl::regEvent()
{
    listen(arena_data().regPtoCallBack<pto::rpc_client_battle_arena_select_ball>([this] { updateOffers(); }));
    listen(arena_data().regPtoCallBack<pto::rpc_client_battle_arena_info>([this] {
        // The deck is drawn before the run state is looked at, because that step may leave the
        // panel.
        showDeck();
        onArenaInfoBack();
    }));
}

// Takes the same steps as the pushes, since the store may already hold offers or a run in play; in
// the latter case the panel is left as soon as it is shown.
void ArenaSelectPnl::onShow()
{
    updateOffers();
    showDeck();
    onArenaInfoBack();
}

void ArenaSelectPnl::updateOffers()
{
    const std::vector<int>& offers = arena_data().getSelectableBalls();
    // Offers beyond the tiles are logged and not drawn; tiles beyond the offers are hidden.
    if (offers.size() > _select.size())
        gLogger::warn(T("rpc_client_battle_arena_select_ball: %s choices, room for %s", offers.size(), _select.size()));
    for (std::size_t tile = 0; tile < _select.size(); ++tile) {
        _select[tile]->setVisible(tile < offers.size());
        if (tile < offers.size())
            _select[tile]->setData(offers[tile]);
    }
}

void ArenaSelectPnl::onArenaInfoBack()
{
    // Pushes also reach a hidden panel, so the page is told whether this one was on show.
    if (arena_data().isGaming())
        _page.leaveArenaSelectPnl(isVisible());
}

ArenaEntryPnl::ArenaEntryPnl(PageEventPanel& page, double height)
    : ArenaPanel("pnl_arena_entry", page, height), _arenaInfo(widget<PrefabArenaInfo>("arenaInfo"))
{}

void ArenaEntryPnl::initUI()
{
    int wins = 0;
    for (const ArenaWinRewardRow& row : loadCfg<cfg_arena_win_reward>()) {
        // Rewards are numbered from 1 in the order of the table, the first standing for one win.
        auto& reward = _lvWinReward.pushBackItem(host::make<ArenaWinReward>(++wins));
        reward.setData(row);
        reward.setWinNum(arena_data().win());
        _rewards.push_back(&reward);
    }
    // One width stands for all rows, and it must be known before the first updateWinBar, which
    // measures with it.
    if (!_rewards.empty())
        _rowWidth = _rewards.front()->getContentSize().width;
    updateWinBar(true);
    // The bar does not scroll with the rewards, so its fill is worked out again at each scroll.
    _lvWinReward.setOnScroll([this] { updateWinBar(); });
}

void ArenaEntryPnl::initEvent()
{
    onClick("spbtnReturn", [this] { onReturnClick(); }, {.isSwallowTouch = false});
    onClick("spbtnStart", [this] { onStart(); }, {.isSwallowTouch = false});
}

void ArenaEntryPnl::regEvent()
{
    listen(arena_data().regPtoCallBack<pto::rpc_client_battle_arena_info>([this] { updateView(); }));
}

void ArenaEntryPnl::onShow()
{
    updateView();
}

void ArenaEntryPnl::updateView()
{
    // An ended run has nothing more to show here.
    if (arena_data().isNothing()) {
        // Without this check, a push to the hidden panel would make the page put away the
        // selection panel too.
        if (isVisible())
            onReturnClick();
        return;
    }
    _arenaInfo.updateView();
    showDeck();
    // Uses the same test as onStart, so that the caption tells what the tap will do.
    widget<host::Label>("textStart").setString(arena_data().isOver() ? T("结束该轮") : T("开始匹配"));
    for (ArenaWinReward* reward : _rewards)
        reward->setWinNum(arena_data().win());
    updateWinBar();
}

void ArenaEntryPnl::updateWinBar(bool isFirst)
{
    const double visible = _lvWinReward.getContentSize().width;
    // The bar ends at the middle of the last reward won. With rows 100 wide, 3 wins and a scroll
    // of 120, the point is 300 - 50 - 120 = 130, or 32.5 percent of a view 400 wide. No wins give
    // a negative point, which is clamped to 0.
    const double point = arena_data().win() * _rowWidth - _rowWidth / 2 - _lvWinReward.getScrollOffset();
    const double percent = isFirst && point > visible ? 100 : point / visible * 100;
    widget<host::LoadingBar>("pbWinNum").setPercent(std::clamp(percent, 0.0, 100.0));
}

// Hides nothing itself: after quitting, the panel closes in updateView once the store reports that
// no run is left.
void ArenaEntryPnl::onStart()
{
    if (arena_data().isOver())
        arena_data().quitArena();
    else
        battle_data().startGame(BATTLE_TYPE::ARENA);
}

} // namespace moru
