/// The shop's bundle for money, offered for a limited time: its rewards, its discount and a countdown to its end.
#pragma once

#include "module/pto_data/page_shop_data.h"
#include "ui/main_scene/page_shop/page_shop_section.h"
#include "ui/main_scene/pop_layer/reward_box_detail_panel.h"

namespace moru {

class SecLimitDiscountShop final : public ShopSection {
public:
    SecLimitDiscountShop();

    /// Draws the store's offer and counts down to its end.
    void refreshView();
    /// Nothing shows an offer that is missing or has no rewards; the buttons then do nothing.
    void setData(const std::optional<LimitDiscountOffer>& offer);

private:
    void initEvent() override;
    void regEvent() override;
    void clearRewards();
    void placeRewards(const ItemList& rewards);
    void openInfo() const;

    host::Sprite& _spbtnBox = widget<host::Sprite>("spbtnBox");
    host::Label& _textTime = widget<host::Label>("textTime");
    std::optional<LimitDiscountOffer> _data;
    /// What the info button shows.
    std::optional<RewardBoxDetail::Content> _boxKey;
    std::vector<ShopItem2*> _itemList;
    std::vector<host::Node*> _separators;
    Button _buyButton;
};

} // namespace moru
