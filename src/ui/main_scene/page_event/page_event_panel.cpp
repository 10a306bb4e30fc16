/*
 * Holds the event list and lays the two arena panels over it, each made when first shown. Showing
 * a panel hides the list and hiding it brings the list back, with the panel kept for the next
 * time. Leaving the selection panel removes it instead, so the next show builds a new one.
 */
#include "ui/main_scene/page_event/page_event_panel.h"

#include "ui/main_scene/page_event/arena_panels.h"
#include "ui/main_scene/page_event/arena_tiles.h"

namespace moru {
namespace {

constexpr double EVENT_GAP = 30;

/// Makes the panel on first use, on top of the list with its top edge on the page's.
template <class Panel>
Panel& ensurePanel(Panel*& panel, host::Panel& root, PageEventPanel& page)
{
    // The pointer doubles as the mark that the panel exists, so code that removes the panel must
    // also clear the pointer.
    if (!panel) {
        panel = &root.addChild(host::make<Panel>(page, root.getContentSize().height), 1);
        gUITool::setPnlToTop(*panel, root);
    }
    return *panel;
}

} // namespace

PageEventPanel::PageEventPanel(host::Size size) : BaseMainUIPageListView(size)
{
    setBounceEnabled(false);
}

void PageEventPanel::initUI()
{
    _eventList.setItemsMargin(EVENT_GAP);
    _eventList.setPadding({0, EVENT_GAP, 0, EVENT_GAP});
    _eventList.pushBackItem(host::make<ItemEventArena>(*this));
    _eventList.pushBackItem(host::make<ItemEventLock>());
}

void PageEventPanel::showArenaEntryPnl()
{
    ArenaEntryPnl& panel = ensurePanel(_entryPnl, _root, *this);
    panel.setVisible(true);
    panel.onShow();
    _eventList.setVisible(false);
}

void PageEventPanel::hideArenaEntryPnl()
{
    if (_entryPnl)
        _entryPnl->setVisible(false);
    _eventList.setVisible(true);
}

void PageEventPanel::showArenaSelectPnl()
{
    ArenaSelectPnl& panel = ensurePanel(_selectPnl, _root, *this);
    panel.setVisible(true);
    panel.onShow();
    _eventList.setVisible(false);
}

void PageEventPanel::hideArenaSelectPnl()
{
    if (_selectPnl)
        _selectPnl->setVisible(false);
    _eventList.setVisible(true);
}

void PageEventPanel::leaveArenaSelectPnl(bool showEntry)
{
    // The exchange clears the member before the removal, so ensurePanel cannot return the removed
    // panel.
    if (_selectPnl)
        std::exchange(_selectPnl, nullptr)->removeFromParent();
    // When showEntry is false, the event list keeps the visibility it had.
    if (showEntry)
        showArenaEntryPnl();
}

} // namespace moru
