/// What both sections of the collection share: a title over a grid of card tiles that follows the collection.
#pragma once

#include "module/moru/moru_class.h"
#include "tool/signal.h"
#include "ui/base/base_ui_event_panel.h"

namespace moru {

class BallItem;

namespace host {
class ListView;
}

/// The grid grows or shrinks the section from the top, so the title stays above it.
class TagBallSection : public BaseUIEventPanel {
public:
    static constexpr int COLUMNS = 4;
    static constexpr double GAP_X = 36;
    static constexpr double GAP_Y = 10;
    static constexpr double MARGIN_LEFT = 30;

    /// Lays the grid out for the records of the store.
    void updateView();
    /// Ends the following of the store; the list calls it when it leaves the scene.
    void unRegStoreEvent() { _onCards.reset(); }

    const std::vector<std::shared_ptr<BallItem>>& items() const { return _itemList; }
    host::Node& pnlDetail() const { return _pnlDetail; }

protected:
    TagBallSection(std::string_view layout, std::string_view title, host::ListView& list);

    virtual const std::vector<MoruClass>& records() const = 0;
    /// Makes the tile at grid position `position` (from 1) answer touches; runs after every layout.
    virtual void registerTile(BallItem& tile, int position) = 0;
    /// Runs before a tile that is no longer needed is removed.
    virtual void unregisterTile(BallItem& tile) = 0;
    virtual void afterLayout() {}

    host::ListView* list() const { return _list; }

private:
    host::ListView* _list;
    host::Node& _spTitle = widget("spTitle");
    host::Node& _pnlDetail = widget("pnlDetail");
    std::vector<std::shared_ptr<BallItem>> _itemList;
    host::Size _layoutGrid;
    double _titleY = 0;
    double _headHeight = 0;
    Subscription _onCards;
};

} // namespace moru
