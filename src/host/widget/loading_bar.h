/// The fill of a progress bar: a picture shown from its left end up to a percentage.
#pragma once

#include "host/node/sprite.h"

namespace moru::host {

/// A picture with slices shrinks and keeps its caps; one without is cut off. The content size is that at 100.
class LoadingBar : public Sprite {
public:
    using Sprite::Sprite;

    double getPercent() const { return _percent; }
    /// Kept within 0 to 100; what is not a number counts as 0.
    void setPercent(double percent);

protected:
    void draw(Canvas& canvas, const Paint& paint) override;

private:
    double _percent = 100;
};

} // namespace moru::host
