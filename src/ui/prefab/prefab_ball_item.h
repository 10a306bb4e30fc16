/// The tile of one card of the collection: its moru, level, spare cards toward the next level and the price of it.
#pragma once

#include "module/moru/moru_class.h"
#include "ui/prefab/prefab_common_ball.h"

namespace moru {

/// Centred on its origin. A type that is not owned shows grey, with the name of its quality.
class BallItem final : public BasePrefab {
public:
    static constexpr std::string_view PREFAB_NAME = "prefab_ball_item";

    BallItem();

    void setData(const MoruClass& record);

    const std::optional<MoruClass>& data() const { return _data; }
    int qxType() const { return _data ? _data->qxType : 0; }
    bool isFullLv() const { return _isFullLv; }

    /// The background, whose size is the tile's; the collection makes it the tile's touch area.
    host::Sprite& spBallBg() const { return _spBallBg; }
    host::Node& imgbtnShowFrame() const { return _imgbtnShowFrame; }
    /// The info button.
    host::Node& imgBtnUp1() const { return _imgBtnUp1; }
    host::Size getSize() const override { return _spBallBg.getContentSize(); }

private:
    void updateView();

    PrefabCommonBall& _ball = widget<PrefabCommonBall>("ball");
    host::Sprite& _spBallBg = widget<host::Sprite>("spBallBg");
    host::Node& _imgbtnShowFrame = widget("imgbtnShowFrame");
    host::Node& _imgBtnUp1 = widget("imgBtnUp1");
    std::optional<MoruClass> _data;
    bool _isFullLv = false;
};

/// What a card's level and bar show, shared by the tile and the upgrade celebration.
struct CardProgress {
    bool isFullLv = false;
    std::string level;
    std::string counter;
    double percent = 0;

    static CardProgress of(const MoruClass& card);
};

} // namespace moru
