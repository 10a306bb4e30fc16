/*
 * Fills a reward cell from a moru type and a count, and can play its entrance. The data and the
 * entrance are independent: without a call to reveal, the card isn't folded away.
 */
#include "ui/item/item_reward_show.h"

#include "host/action/actions.h"
#include "ui/prefab/prefab_common_ball.h"
#include "ui/tool/res_bg_tool.h"

namespace moru {
namespace {

constexpr int legendaryQuality = 4;

} // namespace

RewardShowItem::RewardShowItem() : BaseUIEventPanel(gResPathTool::csb_item, "item_reward_show") {}

void RewardShowItem::setData(int qxType, int num)
{
    auto& ball = widget<PrefabCommonBall>("ball");
    // The ball must get its type first, because the card's background, the halo and the name are
    // all read from it afterwards.
    ball.setData(qxType);
    widget<host::Sprite>("spCard").setTexture(gResBgTool::itemMoruBg[ball.getQuality()]);
    widget("spHalo").setVisible(ball.getQuality() == legendaryQuality);
    widget<host::Label>("textName").setString(ball.getName());
    widget<host::Label>("textNum").setString(T("X%s", num));
}

void RewardShowItem::reveal(double delaySeconds)
{
    constexpr double turnSeconds = 0.3;
    host::Node& card = widget("nodeCard");
    // At zero width the card can't be seen until the delay has passed.
    card.setScaleX(0);
    card.runAction(host::sequence(host::delay(delaySeconds), host::scaleTo(turnSeconds, 1, host::ease::backOut)));

    host::Node& flash = widget("spFlash");
    // The flash waits as long as the card, then grows and fades during the same 0.3 seconds.
    flash.runAction(host::sequence(host::delay(delaySeconds), host::show(),
                                   host::spawn(host::scaleBy(turnSeconds, 1.6), host::fadeOut(turnSeconds)),
                                   host::hide()));
}

} // namespace moru
