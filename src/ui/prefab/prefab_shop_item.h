/// The tiles that show one good each. They only display: their owner decides what a click does.
#pragma once

#include "ui/prefab/prefab_common_ball.h"

namespace moru {

struct ItemInfo;

/// What a tile shows.
struct Goods {
    std::string key{};
    int num = 0;
    std::string costKey{};
    /// 0 is free.
    int costNum = 0;
    /// A price in money, shown as it stands in place of the cost. An empty one leaves the tile without a price tag.
    std::optional<std::string> price{};
    /// Two lines that only a ShopItem has.
    std::string name{};
    std::string detailDesc{};
};

/// What the goods tile and the pack tile share. Both are centred on their origin.
class GoodsTile : public BasePrefab {
public:
    void setData(Goods goods);
    const Goods& data() const { return _goods; }
    bool isFree() const { return _goods.costNum == 0; }

    /// Makes the tile a button that lets a list scroll, in place of any earlier one. An empty action leaves it inert.
    void setOnClick(Callback action);

    host::Size getSize() const override { return _spbtn.getContentSize(); }

protected:
    GoodsTile(std::string_view prefabName, std::string_view costLabelName);

    /// Draws what is not shared.
    virtual void updateView(const ItemInfo& info) = 0;

    host::Sprite& _spbtn = widget<host::Sprite>("spbtn");
    host::Sprite& _spIcon = widget<host::Sprite>("spIcon");
    host::Sprite& _imgPriceTag = widget<host::Sprite>("imgPriceTag");
    host::Sprite& _imgCostIcon = widget<host::Sprite>("imgCostIcon");
    host::Label& _textDetailDesc = widget<host::Label>("textDetailDesc");
    PrefabCommonBall& _ball = widget<PrefabCommonBall>("ball");

private:
    void updateCost();

    host::Label& _textFree = widget<host::Label>("textFree");
    host::Label& _textCost;
    Goods _goods;
    Button _button;
};

/// A daily special, a box, a pass or the attachment of a mail; 340 × 380.
class ShopItem final : public GoodsTile {
public:
    static constexpr std::string_view PREFAB_NAME = "prefab_shop_item";

    ShopItem() : GoodsTile(PREFAB_NAME, "textnumCost") {}

    /// Lasts until the next `setData`.
    void setGray(bool gray);

private:
    void updateView(const ItemInfo& info) override;

    host::Label& _textnumNum = widget<host::Label>("textnumNum");
    host::Label& _textName = widget<host::Label>("textName");
};

/// A pack of gold or diamonds, with a line that spells out its contents.
class ShopItem1 final : public GoodsTile {
public:
    static constexpr std::string_view PREFAB_NAME = "prefab_shop_item1";

    ShopItem1() : GoodsTile(PREFAB_NAME, "textCost") {}

    /// Has the contents shown if the good is a box, and says whether it is.
    bool tryOpenBox(const std::function<void(const std::string& boxKey)>& openBoxDetail) const;

private:
    void updateView(const ItemInfo& info) override;
};

/// One reward of a bundle, centred on its origin.
class ShopItem2 final : public BasePrefab {
public:
    static constexpr std::string_view PREFAB_NAME = "prefab_shop_item2";

    ShopItem2();

    void setData(std::string_view key, int count);
    /// Leaves the icon without frame and background.
    void hideAll();
    host::Size getSize() const override;

    /// Makes it measure as a new one does.
    void recyle() override { _imgBg.setVisible(true); }

private:
    host::Sprite& _spImgIcon = widget<host::Sprite>("spImgIcon");
    host::Sprite& _imgFrame = widget<host::Sprite>("imgFrame");
    host::Sprite& _imgBg = widget<host::Sprite>("imgBg");
    host::Sprite& _imgQuality = widget<host::Sprite>("imgQuality");
    host::Sprite& _imgBgAdorn = widget<host::Sprite>("imgBgAdorn");
    host::Label& _textNum = widget<host::Label>("textNum");
    host::Label& _textName = widget<host::Label>("textName");
    PrefabCommonBall& _ball = widget<PrefabCommonBall>("ball");
};

} // namespace moru
