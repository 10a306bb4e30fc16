/// The events page: the list of events, and the two panels of the arena that cover it while a run is looked at.
#pragma once

#include "host/widget/panel.h"
#include "ui/base/base_main_ui_page_list_view.h"

namespace moru {

class ArenaEntryPnl;
class ArenaSelectPnl;

class PageEventPanel final : public BaseMainUIPageListView {
public:
    explicit PageEventPanel(host::Size size);

    void showArenaEntryPnl();
    void hideArenaEntryPnl();
    void showArenaSelectPnl();
    void hideArenaSelectPnl();
    /// The deck is complete: the selection panel leaves the page, for the entry panel if the player was picking.
    void leaveArenaSelectPnl(bool showEntry);

private:
    void initUI() override;

    /// The page's one item, which holds the event list and the panels.
    host::Panel& _root = pushBackItem(host::make<host::Panel>(getContentSize()));
    BaseMainUIPageListView& _eventList = _root.addChild(host::make<BaseMainUIPageListView>(getContentSize()));
    ArenaEntryPnl* _entryPnl = nullptr;
    ArenaSelectPnl* _selectPnl = nullptr;
};

} // namespace moru
