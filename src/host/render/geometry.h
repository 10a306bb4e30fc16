/// Points, sizes, rectangles and transforms of the screen, in design units with y pointing up.
#pragma once

#include <type_traits>

namespace moru::host {

/// Lets `{column * 100, 0.5}` be written without casts.
template <class T>
concept Number = std::is_arithmetic_v<T>;

struct Vec2 {
    double x = 0;
    double y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(Number auto atX, Number auto atY) : x(static_cast<double>(atX)), y(static_cast<double>(atY)) {}

    double length() const;

    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(double divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    bool operator==(const Vec2&) const = default;
};

struct Size {
    double width = 0;
    double height = 0;

    constexpr Size() = default;
    constexpr Size(Number auto wide, Number auto high)
        : width(static_cast<double>(wide)), height(static_cast<double>(high))
    {}

    constexpr Vec2 center() const { return {width / 2, height / 2}; }
    constexpr bool isEmpty() const { return width <= 0 || height <= 0; }
    constexpr Size operator*(double factor) const { return {width * factor, height * factor}; }
    bool operator==(const Size&) const = default;
};

/// A rectangle given by its bottom left corner and its size.
struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    constexpr Rect() = default;
    constexpr Rect(Vec2 corner, Size extent) : x(corner.x), y(corner.y), width(extent.width), height(extent.height) {}
    constexpr Rect(Number auto left, Number auto bottom, Number auto wide, Number auto high)
        : Rect(Vec2(left, bottom), Size(wide, high))
    {}
    static constexpr Rect around(Vec2 center, Size size) { return {center - size.center(), size}; }

    constexpr double right() const { return x + width; }
    constexpr double top() const { return y + height; }
    constexpr Vec2 origin() const { return {x, y}; }
    constexpr Size size() const { return {width, height}; }
    constexpr Vec2 center() const { return origin() + size().center(); }

    /// Points on the edge count as inside.
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= top(); }
    constexpr bool overlaps(const Rect& r) const
    {
        return x < r.right() && r.x < right() && y < r.top() && r.y < top();
    }
    constexpr Rect inflated(double by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }
    Rect intersection(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

/// Distances inward from the four edges of a rectangle.
struct Insets {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    bool operator==(const Insets&) const = default;
};

/// An affine map: a point (x, y) goes to `xAxis * x + yAxis * y + origin`.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, then turns clockwise by `degrees`, then moves to `position`.
    static Transform of(Vec2 position, double degrees = 0, Vec2 scale = {1, 1});

    constexpr Vec2 applyToVector(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    constexpr Vec2 apply(Vec2 point) const { return applyToVector(point) + origin; }
    /// The smallest upright rectangle around the mapped one.
    Rect bounds(const Rect& rect) const;
    /// The inverse of a map that collapses the plane gives points that lie in no rectangle.
    Transform inverse() const;
    /// The larger of the two factors by which lengths along the axes grow.
    double magnification() const;

    /// Applies `inner` first.
    constexpr Transform operator*(const Transform& inner) const
    {
        return {applyToVector(inner.xAxis), applyToVector(inner.yAxis), apply(inner.origin)};
    }
};

/// The value a share `t` of the way from `from` to `to`.
template <class T>
constexpr T mix(T from, T to, double t)
{
    return from * (1 - t) + to * t;
}

} // namespace moru::host
