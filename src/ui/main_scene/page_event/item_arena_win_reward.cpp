/*
 * Draws one win reward of the arena and claims it. setWinNum stores the wins of the run and
 * redraws; the redraw chooses between the box and the coin look and registers a tap handler only
 * while the reward is unclaimed. A tap on a plain reward claims it or reports too few wins, while
 * a box opens its detail view with the claim as callback.
 */
#include "ui/main_scene/page_event/item_arena_win_reward.h"

#include "module/pto_data/arena_data.h"
#include "tool/language.h"
#include "ui/base/common_message_pop_layer.h"
#include "ui/base/cost_check.h"
#include "ui/main_scene/pop_layer/reward_box_detail_panel.h"
#include "ui/tool/item_tool.h"
#include "ui/tool/res_path_tool.h"

namespace moru {

ArenaWinReward::ArenaWinReward(int wins) : BaseItem(gResPathTool::csb_item, "item_arena_win_reward"), _index(wins)
{
    widget<host::Label>("textnumTargetWin").setString(std::to_string(wins));
}

void ArenaWinReward::setWinNum(int wins)
{
    _wins = wins;
    updateView();
}

void ArenaWinReward::updateView()
{
    const ItemAmount& reward = data().reward;
    const bool isBox = reward.key.starts_with("box");
    _cell.box.setVisible(isBox);
    _cell.coin.setVisible(!isBox);
    _cell.amount.setVisible(!isBox);
    (isBox ? _cell.box : _cell.coin).setTexture(gItemTool::getItemInfoDetail(reward.key).icon);
    _cell.amount.setString(std::to_string(reward.num));
    // A reward for 3 wins is marked as reached at 3 wins or more, not at 2.
    widget("spReached").setVisible(_index <= _wins);

    const bool isClaimed = arena_data().getRwdIsReceivedByIdx(_index);
    _cell.setClaimed(isClaimed);
    // The old handler goes on each redraw, so a claimed reward is left without one and an
    // unclaimed one holds the current key.
    _button.unregister();
    if (!isClaimed)
        _button = gUITool::registerButton(_cell.button, [this, key = reward.key] { receivedReward(key); },
                                          {.isSwallowTouch = false});
}

void ArenaWinReward::receivedReward(const std::string& key) const
{
    // The callback below captures this copy instead of the item, so it does not depend on the item
    // still being there.
    const int index = _index;
    if (!key.starts_with("box")) {
        if (index <= _wins)
            arena_data().getReward(index);
        else
            popNextView();
        return;
    }
    RewardBoxDetail::open(key, {.key = cost_key::WIN_NUM, .num = index, .owned = _wins},
                          [index] { arena_data().getReward(index); });
}

void ArenaWinReward::popNextView()
{
    CommonMessagePopLayer::open(T("您胜场次数不足不足!"));
}

} // namespace moru
