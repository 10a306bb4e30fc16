/// The base of the menu's pop-ups that are one scrolling list.
#pragma once

#include "host/widget/list_view.h"
#include "ui/base/base_pop_layer.h"
#include "ui/tool/ui_tool.h"

namespace moru {

class ListPopLayer : public BasePopLayer {
protected:
    explicit ListPopLayer(std::string csbPath) : BasePopLayer({.csbPath = std::move(csbPath)}) {}

    /// Replaces the rows by one for each record.
    template <class Row, class Record>
    void showRows(const std::vector<Record>& records)
    {
        _lvPnl.removeAllItems();
        for (const Record& record : records)
            _lvPnl.pushBackItem(host::make<Row>()).setData(record);
        // Rows far down would otherwise rasterise their names and figures in the frames that scroll them into view.
        // Their icons are among the pictures that the loading screen makes ready.
        gUITool::preloadTexts(_lvPnl);
    }

    host::ListView& _lvPnl = widget<host::ListView>("lvPnl");
};

} // namespace moru
