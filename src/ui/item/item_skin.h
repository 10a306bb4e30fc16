/// A tile of the skins tab: the skin's picture and name, its price while it is not owned, and the tap that uses or
/// buys it.
#pragma once

#include "data/cfg_screen.h"
#include "tool/signal.h"
#include "ui/base/base_ui_event_panel.h"

namespace moru {

class SkinItem final : public BaseUIEventPanel {
public:
    SkinItem();

    /// Nothing is drawn without a row.
    void setData(const SkinRow* row, int id);
    void updateView();
    /// Ends the following of the skin store.
    void clean() { _onSkins.reset(); }

    int id() const { return _id; }
    /// Whether a tap on the picture does anything: every skin but the one in use.
    bool isTappable() const { return _isTappable; }

private:
    void onTap() const;

    const SkinRow* _data = nullptr;
    int _id = 0;
    Button _tap;
    bool _isTappable = false;
    Subscription _onSkins;
};

} // namespace moru
