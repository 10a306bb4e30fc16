/// The two passes, sold for money, and the emoji pack, sold for diamonds. Each turns grey once it is owned.
#pragma once

#include "ui/main_scene/page_shop/page_shop_section.h"

namespace moru {

class SecSeniorBoxShop final : public ShopSection {
public:
    SecSeniorBoxShop();

    void updateEmoji();
    void updateNomalView();

private:
    void initEvent() override;
    void regEvent() override;
    void tryBuyEmoji() const;

    host::Sprite& _imgbtnEmoticon = widget<host::Sprite>("imgbtnEmoticon");
    host::Sprite& _imgCostIcon = widget<host::Sprite>("imgCostIcon");
    std::vector<host::Sprite*> _emojiSlots = widgets().numbered<host::Sprite>("imgEmoticon");
    std::vector<host::Node*> _emojiNodes = std::vector<host::Node*>(_emojiSlots.size(), nullptr);
    std::vector<ShopItem*> _passes = widgets().within("pnlNomalShopDetail").prefabs<ShopItem>("shopItem");
    Button _emojiButton;
};

} // namespace moru
