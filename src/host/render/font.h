/// One font file: which glyphs it has, how wide they are, and their pixels at any size.
#pragma once

#include "host/render/image.h"

#include <memory>
#include <unordered_map>

namespace moru::host {

class Font {
    struct Face;

public:
    struct Glyph {
        /// This font or its fallback.
        Font* font = nullptr;
        unsigned index = 0;
        /// As a share of the font size.
        double advance = 0;
    };

    struct Bitmap {
        /// White, with a clear border of one pixel; empty for a blank glyph.
        Image image;
        /// From the start of the baseline to the bottom left corner, in pixels.
        Vec2 offset;
    };

    /// Null when the file is no scalable font.
    static std::shared_ptr<Font> open(const std::filesystem::path& file, unsigned id, std::shared_ptr<Font> fallback);
    Font(std::unique_ptr<Face> face, unsigned id, std::shared_ptr<Font> fallback);
    ~Font();

    unsigned id() const { return _id; }
    /// A character that neither font has gives the "missing" box.
    const Glyph& glyph(char32_t character);
    /// With an outline, the whole shape grown by that many pixels, to be drawn beneath the plain one.
    Bitmap rasterize(unsigned index, double pixelSize, double outline);

private:
    std::unique_ptr<Face> _face;
    unsigned _id;
    std::shared_ptr<Font> _fallback;
    std::unordered_map<char32_t, Glyph> _glyphs;
};

} // namespace moru::host
