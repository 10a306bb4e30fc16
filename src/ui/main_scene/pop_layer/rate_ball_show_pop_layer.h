/// The bubble over a box-detail cell that lists what one chance of the box may give, each with its chance.
#pragma once

#include "data/box_contents.h"
#include "ui/base/base_pop_layer.h"

namespace moru {

class BallSmallItem;

class RateBallShowPanel final : public BasePopLayer {
public:
    RateBallShowPanel();

    /// Centres the bubble's bottom on the point (x, y) of the screen and widens it to the entries.
    void setData(const std::vector<BoxEntry>& entries, double x, double y);

private:
    host::Node& _imgBg = widget("imgBg");
    host::Node& _imgInnerBg = widget("imgInnerBg");
    host::Node& _rootPanel = widget("rootPanel");
    const host::Size _innerSize = _imgInnerBg.getContentSize();
    const host::Size _bgSize = _imgBg.getContentSize();
    const host::Size _rootSize = _rootPanel.getContentSize();
    std::vector<std::shared_ptr<BallSmallItem>> _itemList;
    std::vector<std::shared_ptr<host::Label>> _textList;
};

} // namespace moru
