/// Where the scene lies in the window: as large as fits, centred, with black bars on the two sides left over.
#pragma once

#include "host/render/geometry.h"

namespace moru::host {

class Viewport {
public:
    /// `points` is the window as the mouse measures it; on a dense screen it has more `pixels` than that.
    Viewport(Size scene, Size points, Size pixels);

    Size windowPixels() const { return _pixels; }
    /// The scene's part of the window, in whole pixels from the bottom left corner.
    const Rect& area() const { return _area; }
    const Transform& sceneToPixels() const { return _sceneToPixels; }
    /// To the mouse's coordinates, which run from the top left corner.
    Transform sceneToPoints() const;

private:
    Size _points;
    Size _pixels;
    Rect _area;
    Transform _sceneToPixels;
};

} // namespace moru::host
