/*
 * Fills a bubble with one tile for each possible reward, sized to the height of the inner
 * background, and stretches or shrinks the bubble to fit the row. The sizes taken from the layout
 * when the panel was made stay the base of each calculation. That lets setData run again without
 * adding up earlier changes, as long as the old tiles and separators are removed first.
 */
#include "ui/main_scene/pop_layer/rate_ball_show_pop_layer.h"

#include "host/widget/panel.h"
#include "module/pto_data/reward_data.h"
#include "tool/language.h"
#include "ui/prefab/prefab_ball_small_item.h"
#include "ui/tool/item_tool.h"

namespace moru {

RateBallShowPanel::RateBallShowPanel()
    : BasePopLayer({.csbPath = "csb/view_node/view_rate_ball_show.csb", .hasBlackBg = false})
{}

void RateBallShowPanel::open(const std::vector<BoxEntry>& entries, double x, double y)
{
    const auto bubble = host::make<RateBallShowPanel>();
    bubble->popUp(false);
    bubble->setData(entries, x, y);
}

void RateBallShowPanel::setData(const std::vector<BoxEntry>& entries, double x, double y)
{
    if (auto* panel = dynamic_cast<host::Panel*>(&_rootPanel))
        panel->setTouchEnabled(false);
    for (const auto& tile : _itemList)
        tile->removeFromParent();
    for (const auto& text : _textList)
        text->removeFromParent();
    _itemList.clear();
    _textList.clear();

    auto& title = widget<host::Label>("textTitle");
    const double middle = _innerSize.height / 2;
    double scale = 1;
    double width = 0;
    double right = 0;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const BoxEntry& entry = entries[index];
        auto tile = host::make<BallSmallItem>();
        // The first tile sets scale and width for the whole row, so the tiles are expected to
        // share one size. An inner height of 100 and a tile of 200 by 200 give scale 0.5 and width
        // 100.
        if (index == 0) {
            scale = _innerSize.height / tile->getSize().height;
            width = tile->getSize().width * scale;
        }
        tile->setScale(scale);
        tile->spBallBg().setVisible(false);
        // An entry that names a definite card shows that card. Otherwise the tile's own icon is
        // hidden and the entry's icon takes the place of the background. The title is set on each
        // pass, so the last entry decides its wording.
        if (const auto qxType = RewardData::getRewardQXtype(entry.key); RewardData::isMoru(entry.key) && qxType) {
            tile->setData(*qxType, 1);
            title.setString(T("确定摩露"));
        } else {
            tile->setData(1, 1);
            tile->hideIcon();
            title.setString(T("随机摩露"));
            tile->spBallBg().setTexture(gItemTool::getItemInfoDetail(entry.key).icon);
            tile->spBallBg().setVisible(true);
        }
        tile->showCaption(T("%s%%", entry.percent));

        const double centre = width / 2 + static_cast<double>(index) * (width + TILE_GAP);
        tile->setPosition(centre, middle);
        _imgInnerBg.addChild(tile);
        _itemList.push_back(tile);
        right = centre + width / 2;
        // The separator starts at the tile's right edge, and its box is as wide as TILE_GAP, so it
        // fills the gap exactly. Change both together. The last tile gets none.
        if (index + 1 < entries.size()) {
            auto separator = gUITool::createLabel(SEPARATOR_FONT_SIZE, {SEPARATOR_BOX, SEPARATOR_BOX},
                                                  host::HAlign::Center, host::VAlign::Center);
            separator->setString(T("或"));
            separator->setAnchorPoint({0, 0.5});
            separator->setPosition(right, middle);
            _imgInnerBg.addChild(separator);
            _textList.push_back(separator);
        }
    }

    // Negative when the row is narrower than the layout. Two tiles of width 100 have their centres
    // at 50 and 190 and end at 240; an inner width of 200 then grows by 40. Without entries right
    // stays 0 and the inner background shrinks to no width.
    const double change = right - _innerSize.width;
    _imgInnerBg.setContentSize({_innerSize.width + change, _innerSize.height});
    _imgBg.setContentSize({_bgSize.width + change, _bgSize.height});
    _rootPanel.setContentSize({_rootSize.width + change, _rootSize.height});
    const double bubbleMiddle = (_bgSize.width + change) / 2;
    title.setPositionX(bubbleMiddle);
    widget("imgTipArrow").setPositionX(bubbleMiddle);
    // Half the new width is taken off so that the middle of the bubble lands on x. With x 500, a
    // root width of 300 and a change of 40, the left edge is at 330.
    const host::Vec2 place{x - (_rootSize.width + change) / 2, y};
    viewNode().setPosition(viewNode().getParent() ? viewNode().getParent()->convertToNodeSpace(place) : place);
}

} // namespace moru
