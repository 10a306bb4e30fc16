/// A box whose mark a tap sets and clears.
#pragma once

#include "host/node/sprite.h"

namespace moru::host {

class CheckBox : public Sprite {
public:
    CheckBox(Picture box, Picture mark);

    bool isSelected() const { return _mark->isVisible(); }
    /// It does not run the callback.
    void setSelected(bool selected) { _mark->setVisible(selected); }
    /// Runs when the player has changed the state.
    void setOnChanged(std::function<void(bool selected)> callback) { _onChanged = std::move(callback); }
    void setContentSize(Size size) override;

private:
    bool isHit(const Touch& touch) const;
    void toggle();

    std::shared_ptr<Sprite> _mark;
    std::function<void(bool)> _onChanged;
};

} // namespace moru::host
