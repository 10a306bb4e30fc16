/// The skins sub-tab: one tile per battle skin, in the order of their numbers.
#pragma once

#include "ui/base/base_main_ui_page_list_view.h"

namespace moru {

class SkinItem;

class PageBallTagSkinPanel final : public BaseMainUIPageListView {
public:
    explicit PageBallTagSkinPanel(host::Node& container);

    const std::vector<SkinItem*>& items() const { return _items; }

private:
    void initUI() override;
    void unRegEvent() override;

    std::vector<SkinItem*> _items;
};

} // namespace moru
