/// Colours as bytes, with straight (not premultiplied) alpha.
#pragma once

#include <cstdint>

namespace moru::host {

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    static constexpr Color white() { return {}; }
    static constexpr Color black() { return {0, 0, 0}; }
    static constexpr Color transparent() { return {0, 0, 0, 0}; }

    /// Rounds a channel value and keeps it within 0 to 255.
    static constexpr std::uint8_t channel(double value)
    {
        return value > 0 ? static_cast<std::uint8_t>((static_cast<int>(value < 255 ? value * 2 : 510) + 1) / 2) : 0;
    }
    static constexpr Color of(double red, double green, double blue, double alpha = 255)
    {
        return {channel(red), channel(green), channel(blue), channel(alpha)};
    }
    /// The product of two channels that each stand for 0 to 1.
    static constexpr std::uint8_t multiply(unsigned x, unsigned y)
    {
        return static_cast<std::uint8_t>((x * y + 127) / 255);
    }

    constexpr Color withAlpha(double alpha) const { return {r, g, b, channel(alpha)}; }
    constexpr Color operator*(Color tint) const
    {
        return {multiply(r, tint.r), multiply(g, tint.g), multiply(b, tint.b), multiply(a, tint.a)};
    }
    bool operator==(const Color&) const = default;
};

constexpr Color mix(Color from, Color to, double t)
{
    return Color::of(from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                     from.a + (to.a - from.a) * t);
}

} // namespace moru::host
