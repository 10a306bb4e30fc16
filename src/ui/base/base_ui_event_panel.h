/// The bases of panels and list rows, which stand for the "rootPanel" of a "pnl_…" or "item_…" layout.
#pragma once

#include "ui/base/base_ui_event_node.h"

#include <optional>

namespace moru {

/// It has the size and the coordinates of its "rootPanel", and is anchored at its bottom left.
class BaseUIEventPanel : public BaseUIEventNode {
public:
    void setContentSize(host::Size size) override;

protected:
    BaseUIEventPanel(std::string_view folder, std::string_view name);
};

/// A row that shows one record.
template <class Data>
class BaseItem : public BaseUIEventPanel {
public:
    void setData(Data data)
    {
        _data = std::move(data);
        updateView();
    }

    /// Throws before the first `setData`.
    const Data& data() const { return _data.value(); }

protected:
    using BaseUIEventPanel::BaseUIEventPanel;

    virtual void updateView() = 0;

private:
    std::optional<Data> _data;
};

} // namespace moru
