/// A row of the table of levels: a level and the experience at which it starts.
#pragma once

#include "ui/base/base_ui_event_panel.h"

#include <optional>

namespace moru {

class LevelExpItem final : public BaseUIEventPanel {
public:
    LevelExpItem();

    /// Without a level the row hides.
    void setData(std::optional<int> level, int exp = 0);

private:
    std::optional<int> _level;
    int _exp = 0;
};

} // namespace moru
