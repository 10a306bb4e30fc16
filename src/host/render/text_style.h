/// How a text is set and painted.
#pragma once

#include "host/render/color.h"
#include "host/render/geometry.h"

#include <string>
#include <string_view>

namespace moru::host {

/// The font of all texts; it also supplies the glyphs that another font lacks.
inline constexpr std::string_view TEXT_FONT = "font/SourceHanSansCN-Bold.ttf";
inline constexpr std::string_view NUMBER_FONT = "font/Helvetica-Black-SemiBold.ttf";

enum class HAlign : std::uint8_t { Left, Center, Right };
enum class VAlign : std::uint8_t { Top, Center, Bottom };

/// What becomes of a text that is too large for its box.
enum class Overflow : std::uint8_t {
    Visible,  ///< It sticks out.
    Shrink,   ///< It is set smaller until it fits.
    Clip,     ///< It is cut at the edges.
    Ellipsis, ///< Its end is replaced by "…".
};

struct TextStyle {
    std::string font{TEXT_FONT};
    double fontSize = 24;
    /// A side that is 0 follows the text.
    Size box{};
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
    /// Whether lines break at the width of the box: between words and between Chinese characters.
    bool wrap = true;
    Overflow overflow = Overflow::Visible;
    /// Added to the natural distance between lines, which is 1.45 times the font size.
    double lineSpacing = 0;

    Color color{};
    Color outlineColor = Color::black();
    double outlineWidth = 0;
    Color shadowColor = Color::transparent();
    Vec2 shadowOffset{2, -2};
};

} // namespace moru::host
