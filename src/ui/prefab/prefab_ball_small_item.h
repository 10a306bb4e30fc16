/// A small tile that shows a moru by its type, with or without a level.
#pragma once

#include "ui/prefab/prefab_common_ball.h"

namespace moru {

/// Centred on its origin.
class BallSmallItem final : public BasePrefab {
public:
    static constexpr std::string_view PREFAB_NAME = "prefab_ball_small_item";

    BallSmallItem() : BasePrefab(PREFAB_NAME) {}

    void setData(int qxType, std::optional<int> lv = {})
    {
        _ball.setData(qxType);
        _textnumLv.setVisible(lv.has_value());
        if (lv)
            _textnumLv.setString(T("LV.%s", *lv));
    }

    void hideLevel() { _textnumLv.setVisible(false); }
    /// In the place of the level.
    void showCaption(std::string_view text)
    {
        _textnumLv.setString(text);
        _textnumLv.setVisible(true);
    }
    void hideIcon() { _ball.setVisible(false); }
    void showIcon() { _ball.setVisible(true); }

    /// 0 before the first `setData`.
    int getQxType() const { return _ball.getQxType(); }
    PrefabCommonBall& ball() const { return _ball; }
    /// A picture behind the icon, hidden at first, for a tile that stands for something other than a moru.
    host::Sprite& spBallBg() const { return widget<host::Sprite>("spBallBg"); }
    host::Size getSize() const override { return _ball.getSize(); }

private:
    PrefabCommonBall& _ball = widget<PrefabCommonBall>("ball");
    host::Label& _textnumLv = widget<host::Label>("textnumLv");
};

} // namespace moru
