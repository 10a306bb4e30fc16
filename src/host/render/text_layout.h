/// Breaks a text into lines and places its glyphs, in design units and whatever the resolution of the window.
#pragma once

#include "host/render/text_style.h"

#include <memory>
#include <vector>

namespace moru::host {

class Font;

struct PlacedGlyph {
    /// The font that has the glyph: `TextLayout::font` or its fallback.
    Font* font = nullptr;
    unsigned index = 0;
    /// The start of its baseline, from the bottom left corner of the box.
    Vec2 position;
};

struct TextLayout {
    std::shared_ptr<Font> font;
    std::vector<PlacedGlyph> glyphs;
    /// The box, with the text's own extent on the sides that the style leaves open.
    Size size;
    /// The part of the plane that the lines take up.
    Rect bounds;
    /// Smaller than the style's when the text had to shrink.
    double fontSize = 0;
    int lineCount = 0;
};

/// Bytes that are not UTF-8 are shown as replacement characters.
TextLayout layOutText(std::string_view text, const TextStyle& style);

} // namespace moru::host
