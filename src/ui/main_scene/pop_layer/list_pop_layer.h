/// The base of the menu's pop-ups that are one scrolling list.
#pragma once

#include "host/node/node.h"
#include "host/widget/list_view.h"
#include "ui/base/base_pop_layer.h"
#include "ui/tool/ui_tool.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace moru {

/// How a list makes its rows.
struct RowPace {
    /// A list of many rows that are costly to make gets this many of them at once and as many more in each frame
    /// after, so that no frame makes them all.
    std::size_t perFrame = std::numeric_limits<std::size_t>::max();
    /// Rows far down would otherwise rasterise their names and figures in the frames that scroll them into view; their
    /// icons are among the pictures that the loading screen makes ready. That only helps while all their glyphs fit
    /// the atlas, which beyond starts again and rasterises them once more.
    bool preloadsTexts = true;
};

class ListPopLayer : public BasePopLayer {
protected:
    explicit ListPopLayer(std::string csbPath) : BasePopLayer({.csbPath = std::move(csbPath)}) {}

    /// Replaces the rows by one for each record.
    template <class Row, class Record>
    void showRows(std::vector<Record> records, RowPace pace = {})
    {
        _lvPnl.removeAllItems();
        _makeRows = [this, records = std::move(records), made = std::size_t{0}, pace]() mutable {
            for (const std::size_t end = made + std::min(pace.perFrame, records.size() - made); made < end; ++made) {
                auto& row = _lvPnl.pushBackItem(host::make<Row>());
                row.setData(std::move(records[made]));
                if (pace.preloadsTexts)
                    gUITool::preloadTexts(row);
            }
            return made < records.size();
        };
        makeRows();
    }

    host::ListView& _lvPnl = widget<host::ListView>("lvPnl");

private:
    void onUpdate(double /*dt*/) override { makeRows(); }

    void makeRows()
    {
        const bool isLeft = _makeRows && _makeRows();
        if (!isLeft)
            _makeRows = nullptr;
        setUpdating(isLeft);
    }

    /// Makes the next rows; false once all are made.
    std::function<bool()> _makeRows;
};

} // namespace moru
