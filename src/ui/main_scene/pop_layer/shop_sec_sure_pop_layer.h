/// A pop-up kept for the menu's family of lists that no screen opens: it asks for the battle records and shows nothing.
#pragma once

#include "ui/base/base_pop_layer.h"

namespace moru {

class ShopSecSurePopLayer final : public BasePopLayer {
public:
    ShopSecSurePopLayer();
    static void open() { openPopUp<ShopSecSurePopLayer>(); }
};

} // namespace moru
