/// The balls page: the deck in use with its five slots, the tabs that choose the deck, and the collection and skins
/// below them. The server holds the decks; the page asks it to switch or store one and draws what it pushes.
#pragma once

#include "ui/base/base_main_ui_page_list_view.h"
#include "ui/base/base_ui_event_panel.h"

namespace moru {

class BallSmallItem;

class PageBallPanel final : public BaseUIEventPanel {
public:
    static constexpr int DECK_COUNT = 3;
    static constexpr int SLOT_COUNT = 5;

    /// The page as the page view holds it.
    static std::shared_ptr<BaseMainUIPageListView> createPage(host::Size size);

    explicit PageBallPanel(host::Size size);

    /// The page built last, while it is alive; the drag of the collection reaches the deck slots through it.
    static PageBallPanel* ins() { return _ins.lock().get(); }

    const std::vector<BallSmallItem*>& ballList() const { return _ballList; }
    /// Rocks the slot (from 0) while a lifted moru looks for its place; one that rocks already goes on as it is.
    void shakeSlot(std::size_t slot);
    /// Stands the slot upright again, leaving its scale alone.
    void unShakeSlot(std::size_t slot);
    int selectUsing() const { return _selectUsing; }

    void onTagTeamBtnClick(int deck);
    void onTagBtnClick(int tab);
    void updateView();

private:
    void initUI() override;
    void initEvent() override;
    void regEvent() override;

    void onTeamTap(int deck);

    static inline std::weak_ptr<PageBallPanel> _ins;

    host::Size _size;
    std::vector<BallSmallItem*> _ballList;
    /// The rocking of each slot; it ends with the slot, and so with the page.
    std::vector<host::ActionId> _rocking;
    std::vector<host::NodePtr> _pnlList;
    std::vector<host::Node*> _tagSpBtn;
    std::vector<host::Node*> _teamBtn;
    int _selectUsing = 1;
    int _selectIdx = 1;
};

} // namespace moru
