/*
 * Shows the uncollected moru as tiles with one button each, kept by tile in `_buttons` so that it
 * can be taken off again.
 */
#include "ui/main_scene/page_ball/page_ball_tag_ball_blank_ball.h"

#include "module/pto_data/moru_data.h"
#include "ui/main_scene/pop_layer/common_ball_information.h"
#include "ui/prefab/prefab_ball_item.h"

namespace moru {

TagBallBlankBall::TagBallBlankBall(int /*number*/, host::ListView& list)
    : TagBallSection("pnl_ball_page_blank_ball", "CAN GET BALL", list)
{}

const std::vector<MoruClass>& TagBallBlankBall::records() const
{
    return moru_data().uncollected();
}

void TagBallBlankBall::registerTile(BallItem& tile, int /*position*/)
{
    // This runs after every layout, also for tiles that stay, so the former button goes first;
    // otherwise they would pile up on the tile.
    unregisterTile(tile);
    _buttons[&tile] = gUITool::registerButton(tile.spBallBg(), [&tile] { CommonBallInformation::open(tile.qxType()); },
                                              {.isSwallowTouch = false});
}

void TagBallBlankBall::unregisterTile(BallItem& tile)
{
    if (const auto button = _buttons.find(&tile); button != _buttons.end()) {
        gUITool::unRegisterButton(button->second);
        _buttons.erase(button);
    }
}

} // namespace moru
