/// A groove with a knob that the finger sets to a whole percentage.
#pragma once

#include "host/widget/loading_bar.h"

namespace moru::host {

/// The sprite itself is the groove.
class Slider : public Sprite {
public:
    struct Look {
        Picture groove;
        Picture fill;
        Picture knob;
        /// Of both groove and fill.
        Insets slices{};
        /// The room between the groove's edge and the fill.
        double inset = 0;
    };

    explicit Slider(const Look& look);

    int getPercent() const { return _percent; }
    /// Kept within 0 to 100. It does not run the callback.
    void setPercent(int percent);
    /// Runs when the player has changed the percentage.
    void setOnChanged(std::function<void(int percent)> callback) { _onChanged = std::move(callback); }
    void setContentSize(Size size) override;

private:
    bool grab(const Touch& touch);
    void slideTo(const Touch& touch);
    void arrange();

    std::shared_ptr<LoadingBar> _fill;
    std::shared_ptr<Sprite> _knob;
    double _inset;
    int _percent = 0;
    std::function<void(int)> _onChanged;
};

} // namespace moru::host
