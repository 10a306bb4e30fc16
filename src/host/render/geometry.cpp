/*
 * Holds the geometry that needs roots, angles or limits; `of`, `bounds` and `inverse` all work
 * from where a transform sends a unit step along x and along y.
 */
#include "host/render/geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace moru::host {

double Vec2::length() const
{
    return std::sqrt(x * x + y * y);
}

Rect Rect::intersection(const Rect& other) const
{
    const double left = std::max(x, other.x);
    const double bottom = std::max(y, other.y);
    // Rectangles that lie apart would give a negative extent, so it stops at 0: spans 0 to 2 and 5
    // to 8 give a width of 0 at x = 5.
    return {left, bottom, std::max(0.0, std::min(right(), other.right()) - left),
            std::max(0.0, std::min(top(), other.top()) - bottom)};
}

Transform Transform::of(Vec2 position, double degrees, Vec2 scale)
{
    const double radians = degrees * std::numbers::pi / 180;
    const double cosine = std::cos(radians);
    const double sine = std::sin(radians);
    return {Vec2(cosine, -sine) * scale.x, Vec2(sine, cosine) * scale.y, position};
}

Rect Transform::bounds(const Rect& rect) const
{
    const Vec2 across = xAxis * rect.width;
    const Vec2 up = yAxis * rect.height;
    return Rect::around(apply(rect.center()),
                        {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)});
}

Transform Transform::inverse() const
{
    const double determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (determinant == 0) {
        constexpr double NOWHERE = std::numeric_limits<double>::lowest();
        return {{}, {}, {NOWHERE, NOWHERE}};
    }
    Transform result{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant, {}};
    // Uses the two inverse axes set just above, so that the old origin maps back to (0, 0).
    result.origin = -result.applyToVector(origin);
    return result;
}

double Transform::magnification() const
{
    return std::max(xAxis.length(), yAxis.length());
}

} // namespace moru::host
