/// Everything about one moru type as the collection sees it, with the way to upgrade its card.
#pragma once

#include "module/moru/moru_class.h"
#include "ui/base/base_pop_layer.h"

namespace moru {

class BallItem;
class BallSmallItem;
class BallInformationIcon;

/// Holding "spbtnInfoUp" shows what each grade in a match adds in place of what the next card level adds.
class CommonBallInformation final : public BasePopLayer {
public:
    static constexpr int ROW_COUNT = 6;

    CommonBallInformation();

    /// Nothing opens for 0.
    static void open(int qxType);

    void setData(int qxType);
    void showEnergyInfo(bool show);

private:
    void initEvent() override;
    void updateView() override { refresh(); }
    void onExit() override;

    void refresh();
    /// After an upgrade press every new state of the cards is celebrated.
    void onCardsChanged();
    void upgrade();

    BallItem& _ball;
    BallSmallItem& _smallBall;
    std::vector<BallInformationIcon*> _rows;
    host::Label& _textDesc;
    host::Node& _pnlBottom = widget("pnlBottom");
    Subscription _onCards;
    int _qxType = 0;
    bool _isUpgrade = false;
};

} // namespace moru
