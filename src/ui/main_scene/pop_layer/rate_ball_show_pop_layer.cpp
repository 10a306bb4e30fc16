#include "ui/main_scene/pop_layer/rate_ball_show_pop_layer.h"

#include "tool/language.h"
#include "ui/prefab/prefab_ball_small_item.h"
#include "ui/tool/item_tool.h"

namespace moru {
namespace {

constexpr double tileGap = 40;
constexpr double separatorFontSize = 32;
constexpr host::Size separatorBox{40, 40};

} // namespace

RateBallShowPanel::RateBallShowPanel()
    : BasePopLayer({.csbPath = "csb/view_node/view_rate_ball_show.csb", .hasBlackBg = false})
{}

void RateBallShowPanel::setData(const std::vector<BoxEntry>& entries, double x, double y)
{
    for (const auto& tile : std::exchange(_itemList, {}))
        tile->removeFromParent();
    for (const auto& separator : std::exchange(_textList, {}))
        separator->removeFromParent();

    auto& textTitle = widget<host::Label>("textTitle");
    double scale = 1;
    double rightEdge = 0;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const BoxEntry& entry = entries[index];
        const auto tile = host::make<BallSmallItem>();
        _imgInnerBg.addChild(tile);
        if (index == 0)
            scale = _innerSize.height / tile->getSize().height;
        tile->setScale(scale);
        tile->spBallBg().setVisible(false);
        if (const auto qxType = item_key::moruType(entry.key)) {
            tile->setData(*qxType, 1);
            textTitle.setString(T("确定摩露"));
        } else {
            tile->hideIcon();
            tile->spBallBg().setTexture(gItemTool::getItemInfoDetail(entry.key).icon);
            tile->spBallBg().setVisible(true);
            textTitle.setString(T("随机摩露"));
        }
        tile->showCaption(T("%s%%", entry.percent));

        const double width = tile->getSize().width * scale;
        const double centre = width / 2 + static_cast<double>(index) * (width + tileGap);
        tile->setPosition(centre, _innerSize.height / 2);
        rightEdge = centre + width / 2;
        _itemList.push_back(tile);
        if (index + 1 == entries.size())
            break;
        const auto separator =
            gUITool::createLabel(separatorFontSize, separatorBox, host::HAlign::Center, host::VAlign::Center);
        separator->setString(T("或"));
        separator->setAnchorPoint({0, 0.5});
        separator->setPosition(rightEdge, _innerSize.height / 2);
        _imgInnerBg.addChild(separator);
        _textList.push_back(separator);
    }

    const double widening = entries.empty() ? 0 : rightEdge - _innerSize.width;
    const auto widen = [widening](host::Node& node, host::Size size) {
        node.setContentSize({size.width + widening, size.height});
    };
    widen(_imgInnerBg, _innerSize);
    widen(_imgBg, _bgSize);
    widen(_rootPanel, _rootSize);
    const double middle = (_bgSize.width + widening) / 2;
    textTitle.setPositionX(middle);
    widget("imgTipArrow").setPositionX(middle);
    viewNode().setPosition(x - (_rootSize.width + widening) / 2, y);
}

} // namespace moru
