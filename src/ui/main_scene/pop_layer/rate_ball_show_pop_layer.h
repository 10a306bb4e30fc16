/// The speech bubble that lists what a chance of a box may give, each with its chance, separated by "或".
#pragma once

#include "data/box_contents.h"
#include "ui/base/base_pop_layer.h"

namespace moru {

class BallSmallItem;

/// A tap outside the bubble closes it.
class RateBallShowPanel final : public BasePopLayer {
public:
    static constexpr double SEPARATOR_FONT_SIZE = 32;
    static constexpr double SEPARATOR_BOX = 40;
    static constexpr double TILE_GAP = 40;

    RateBallShowPanel();

    /// Opens the bubble with its pointer on the point (x, y) of the screen.
    static void open(const std::vector<BoxEntry>& entries, double x, double y);

    void setData(const std::vector<BoxEntry>& entries, double x, double y);

    const std::vector<std::shared_ptr<BallSmallItem>>& items() const { return _itemList; }

private:
    host::Node& _imgBg = widget("imgBg");
    host::Node& _imgInnerBg = widget("imgInnerBg");
    host::Node& _rootPanel = widget("rootPanel");
    host::Size _innerSize = _imgInnerBg.getContentSize();
    host::Size _bgSize = _imgBg.getContentSize();
    host::Size _rootSize = _rootPanel.getContentSize();
    std::vector<std::shared_ptr<BallSmallItem>> _itemList;
    std::vector<std::shared_ptr<host::Label>> _textList;
};

} // namespace moru
