/*
 * Draws one milestone of the track and turns taps on its two rewards into claim requests. setData
 * copies the milestone, draws both halves, applies the claim state and registers the taps;
 * updateBtnState later refreshes the state alone. A tap goes through onSideClick, which drops it
 * when the reward is taken or the pass is lacking, to receivedReward, which sends the request or
 * opens a box's details first. Sending changes no flag here: a reward counts as taken once
 * updateBtnState says so.
 */
#include "ui/main_scene/page_battle/item_honor_reward.h"

#include "module/network/server_stubs.h"
#include "module/pto_data/honor_token_data.h"
#include "tool/language.h"
#include "ui/base/common_message_pop_layer.h"
#include "ui/main_scene/pop_layer/reward_box_detail_panel.h"
#include "ui/tool/item_tool.h"
#include "ui/tool/res_path_tool.h"

namespace moru {
namespace {

// Matches by prefix, so a key with something after the coin's name still counts; whatever fails
// the test is drawn as a box.
bool isCoin(std::string_view key)
{
    return key.starts_with(item_key::GOLD) || key.starts_with(item_key::DIAMOND);
}

} // namespace

HonorReward::HonorReward() : BaseUIEventPanel(gResPathTool::csb_item, "item_honor_reward") {}

void HonorReward::setData(const HonorTokenRow* row, int id, int honor, bool isVipToken, bool isReceivedFree,
                          bool isReceivedVip)
{
    // Held as a copy, so later taps and updates do not depend on the caller's row. Null makes a
    // spacer: invisible, with no taps registered.
    _row = row ? std::optional(*row) : std::nullopt;
    _id = id;
    widgets().root().setVisible(row != nullptr);
    if (!row)
        return;
    widget<host::Label>("textnumTargetHonor").setString(std::to_string(row->honor));
    drawSide(_free, row->freeReward);
    drawSide(_vip, row->vipReward);
    updateBtnState(honor, isVipToken, isReceivedFree, isReceivedVip);
    registerSide(_free, TRACK_FREE);
    registerSide(_vip, TRACK_VIP);
}

// An empty key means that this half has no reward: its button is hidden and the other widgets are
// left as they were.
void HonorReward::drawSide(const RewardCell& side, const ItemAmount& reward) const
{
    const bool isPresent = !reward.key.empty();
    side.button.setVisible(isPresent);
    if (!isPresent)
        return;
    const bool coin = isCoin(reward.key);
    side.coin.setVisible(coin);
    side.amount.setVisible(coin);
    side.box.setVisible(!coin);
    if (coin) {
        side.coin.setTexture(gItemTool::getItemInfoDetail(reward.key).icon);
        side.amount.setString(std::to_string(reward.num));
    }
}

void HonorReward::registerSide(const RewardCell& side, int track)
{
    Button& button = track == TRACK_FREE ? _freeButton : _vipButton;
    // The earlier registration goes first, so that a second setData does not leave two handlers on
    // one button.
    button.unregister();
    button = gUITool::registerButton(side.button, [this, track] { onSideClick(track); }, {.isSwallowTouch = false});
}

void HonorReward::onSideClick(int track) const
{
    const bool isFree = track == TRACK_FREE;
    // Without the pass the royal half lies under the track's cover, which takes its taps.
    if (!_row || (isFree ? _isReceivedFree : _isReceivedVip) || (!isFree && !_isVipToken))
        return;
    receivedReward((isFree ? _row->freeReward : _row->vipReward).key, track);
}

void HonorReward::updateBtnState(int honor, bool isVipToken, bool isReceivedFree, bool isReceivedVip)
{
    _honor = honor;
    _isVipToken = isVipToken;
    _isReceivedFree = isReceivedFree;
    _isReceivedVip = isReceivedVip;
    if (!_row)
        return;
    // Written for a box too, whose amount label drawSide has hidden.
    _free.amount.setString(std::to_string(_row->freeReward.num));
    _free.setClaimed(isReceivedFree);
    _vip.setClaimed(isReceivedVip);
}

void HonorReward::receivedReward(const std::string& key, int track) const
{
    // Locals, because the callback below takes track and id by value instead of this: the row may
    // be rebuilt while the details are open.
    const int id = _id;
    const int threshold = _row->honor;
    // A coin reward is checked here: with a threshold of 500, an honour of 499 brings the message
    // and 500 sends the claim. A box hands its threshold to the detail panel as an honour cost
    // instead.
    if (!key.starts_with("box")) {
        if (threshold <= _honor)
            server().send(pto::rpc_server_honor_token_get_reward{track, id});
        else
            popNextView();
        return;
    }
    RewardBoxDetail::open(key, {.key = item_key::HONOR, .num = threshold}, [track, id] {
        server().send(pto::rpc_server_honor_token_get_reward{track, id});
    });
}

void HonorReward::popNextView()
{
    CommonMessagePopLayer::open(T("您的%s不足!", T("荣誉值")));
}

void HonorReward::unRegEvent()
{
    _freeButton.unregister();
    _vipButton.unregister();
}

} // namespace moru
