/// The strip at the foot of the shop page.
#pragma once

#include "ui/main_scene/page_shop/page_shop_section.h"

namespace moru {

class SecBottom final : public ShopSection {
public:
    SecBottom() : ShopSection("pnl_shop_bottom") {}

private:
    void initEvent() override;
};

} // namespace moru
