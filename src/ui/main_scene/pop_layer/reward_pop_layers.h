/// How a reward reaches the player: a box bursts, and then its cards or its one item are shown.
#pragma once

#include "module/shell/shell.h"
#include "ui/main_scene/pop_layer/celebration_pop_layer.h"

namespace moru {

class OpenBoxPopLayer final : public CelebrationPopLayer {
public:
    OpenBoxPopLayer();

    /// Opens the box and then the pop-up that suits the reward.
    static void open(RewardShow reward);

    void setBoxImg(std::string_view path) { widget<host::Sprite>("spbtnBox").setTexture(path); }

private:
    void onOpened() override;
};

/// What both reward pop-ups have: a title, an item with its amount, and an OK button.
class BaseRewardPopLayer : public BasePopLayer {
protected:
    explicit BaseRewardPopLayer(std::string_view csbPath);

    void showItem(const ItemAmount& item);

    host::Label& _textName = widget<host::Label>("textName");
    host::Sprite& _spCostIcon = widget<host::Sprite>("spCostIcon");
    host::Label& _textnumCost = widget<host::Label>("textnumCost");
};

/// Up to ten cards in one or two rows, and at most one further item.
class RewardShowPopLayer final : public BaseRewardPopLayer {
public:
    RewardShowPopLayer(const ItemList& cards, const std::optional<ItemAmount>& other);

    static void open(const ItemList& cards, const std::optional<ItemAmount>& other = {})
    {
        openPopUp<RewardShowPopLayer>(cards, other);
    }

private:
    void addCards(const ItemList& cards);
    void hideOther();

    host::Node& _pnlListView = widget("pnlListView");
    host::Node& _pnlBg = widget("pnlBg");
};

/// One item alone.
class RewardShowPopLayer1 final : public BaseRewardPopLayer {
public:
    explicit RewardShowPopLayer1(const ItemAmount& item);

    static void open(const ItemAmount& item) { openPopUp<RewardShowPopLayer1>(item); }
};

} // namespace moru
