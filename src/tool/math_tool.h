/// The 2D points, ranges and rectangles of the battle simulation. Both peers rely on this exact arithmetic.
#pragma once

#include <cmath>

namespace moru {

struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
};

struct Range {
    double min = 0;
    double max = 0;
};

struct Rectangle {
    double minX = 0;
    double maxX = 0;
    double minY = 0;
    double maxY = 0;
};

namespace gMT {

constexpr Point p(double x = 0, double y = 0)
{
    return {x, y};
}

constexpr Point pAdd(Point a, Point b)
{
    return {a.x + b.x, a.y + b.y};
}

constexpr Range range(double min, double max)
{
    return {min, max};
}

/// Both ends count as inside.
constexpr bool isInRange(double value, Range range)
{
    return range.min <= value && value <= range.max;
}

constexpr bool isInRect2D(double x, double y, const Rectangle& rect)
{
    return isInRange(x, {rect.minX, rect.maxX}) && isInRange(y, {rect.minY, rect.maxY});
}

constexpr bool isInRect(Point point, const Rectangle& rect)
{
    return isInRect2D(point.x, point.y, rect);
}

/// The squared distance.
constexpr double pDistance2(Point a, Point b)
{
    const double dx = a.x - b.x;
    const double dy = a.y - b.y;
    return dx * dx + dy * dy;
}

/// The remainder that takes the sign of the divisor.
inline double mod(double a, double b)
{
    return a - std::floor(a / b) * b;
}

/// Whether a is a whole multiple of b, which may be fractional. 0 divides nothing.
inline bool canBeDivided(double a, double b)
{
    return b != 0 && mod(a, b) == 0;
}

} // namespace gMT
} // namespace moru
