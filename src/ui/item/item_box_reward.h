/// A cell of the box detail: a currency, large, or anything else, small.
#pragma once

#include "data/box_contents.h"
#include "ui/base/base_ui_event_panel.h"

namespace moru {

class BoxRewardItem final : public BaseItem<BoxEntry> {
public:
    BoxRewardItem();

    host::Size getSize() const { return (data().isBig ? _spBig : _pnlSmallBall).getContentSize(); }
    /// Shown only for an entry that is given by chance.
    host::Node& spbtnTip() const { return _spbtnTip; }

private:
    void updateView() override;

    host::Node& _spBig = widget("spBig");
    host::Node& _pnlSmallBall = widget("pnlSmallBall");
    host::Node& _spbtnTip = widget("spbtnTip");
};

} // namespace moru
