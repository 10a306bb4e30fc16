/*
 * Fits the scene into the window's pixels at construction and derives the mouse's mapping from
 * that on request.
 */
#include "host/render/viewport.h"

#include <algorithm>
#include <cmath>

namespace moru::host {

Viewport::Viewport(Size scene, Size points, Size pixels) : _points(points), _pixels(pixels)
{
    // The smaller ratio fits both ways: a 100x100 scene in 400x300 pixels gets scale 3 and x
    // offset 50.
    const double scale = std::min(pixels.width / scene.width, pixels.height / scene.height);
    const Size size(std::round(scene.width * scale), std::round(scene.height * scale));
    _area = {{std::floor((pixels.width - size.width) / 2), std::floor((pixels.height - size.height) / 2)}, size};
    _sceneToPixels = {{scale, 0}, {0, scale}, _area.origin()};
}

Transform Viewport::sceneToPoints() const
{
    // Flips y: with 600 points for 1200 pixels, pixel height 0 becomes 600 and 1200 becomes 0.
    const Transform pixelsToPoints{
        {_points.width / _pixels.width, 0}, {0, -_points.height / _pixels.height}, {0, _points.height}};
    return pixelsToPoints * _sceneToPixels;
}

} // namespace moru::host
