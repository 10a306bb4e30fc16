/// The one picture of a moru: its three layers of art, the frame of the highest quality, and its star pips.
#pragma once

#include "ui/prefab/base_prefab.h"

namespace moru {

/// Centred on its origin.
class PrefabCommonBall : public BasePrefab {
public:
    static constexpr std::string_view PREFAB_NAME = "prefab_common_ball";
    static constexpr double ORIGIN_STAR_SCALE = 1;
    static constexpr double ATTACK_STAR_SCALE = 1.2;

    /// A star on its frame.
    class Pip : public host::Node {
    public:
        explicit Pip(int kind);

        host::Sprite& frame;
        host::Sprite& sp;
    };

    PrefabCommonBall() : BasePrefab(PREFAB_NAME) {}

    /// With 0 stars it shows no pips.
    void setData(int qxType, int star = 1);
    void setStar(int star);
    /// Off, the art is tinted grey. Touches are not affected.
    void setEnable(bool enable);
    /// Makes the whole icon a button until it leaves the scene.
    void addClickEvent(Callback onClick, bool isSwallowTouch = true);

    /// 0 before the first `setData`.
    int getQxType() const { return _qxType; }
    /// The name of the moru, not of the node.
    const std::string& getName() const { return _name; }
    int getQuality() const { return _quality; }
    /// Six small pips and the big one that stands for seven; none until a star has been shown.
    const std::vector<Pip*>& getStar() const { return _starList; }
    host::Size getSize() const override { return _spBg.getContentSize(); }

protected:
    host::Sprite& spIcon() const { return _spIcon; }
    void onExit() override;

private:
    void createStars();

    host::Sprite& _spBg = widget<host::Sprite>("spBg");
    host::Sprite& _spIcon = widget<host::Sprite>("spIcon");
    host::Sprite& _spLight = widget<host::Sprite>("spLight");
    host::Sprite& _spFrame = widget<host::Sprite>("spFrame");
    std::vector<Pip*> _starList;
    Button _button;

    int _qxType = 0;
    int _quality = 1;
    std::string _name;
    host::Color _color;
};

} // namespace moru
