/// Celebrates a card that has just gone up a level: the card's new level and bar under a turning glow.
#pragma once

#include "module/moru/moru_class.h"
#include "ui/main_scene/pop_layer/celebration_pop_layer.h"

namespace moru {

class BallUpgradePopLayer final : public CelebrationPopLayer {
public:
    BallUpgradePopLayer();

    void setData(const MoruClass& record);

    int qxType() const { return _data ? _data->qxType : 0; }
    bool isFullLv() const { return _isFullLv; }

private:
    /// A second celebration while this one shows brings it the card as it is now.
    void updateView() override;

    Widgets _center = gUITool::initCommonWidget(widget("nodeCenter"), "view_ball_upgrade");
    std::optional<MoruClass> _data;
    bool _isFullLv = false;
};

} // namespace moru
