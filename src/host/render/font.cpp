/*
 * Opens font files with FreeType and serves glyphs in two steps: `glyph` finds a character's index
 * and advance and caches them, and `rasterize` turns an index into a bitmap at a given size and
 * outline. A glyph names the font it came from, because a character missing here may be answered
 * by the fallback, and an index means something only in its own font.
 */
#include "host/render/font.h"

#include <ft2build.h>
#include FT_ADVANCES_H
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <cmath>

namespace moru::host {
namespace {

/// FreeType counts in 64ths of a pixel.
FT_F26Dot6 toFixed(double pixels)
{
    // Rounds to the nearest 64th: 12.5 pixels become 800.
    return std::lround(pixels * 64);
}

/// Owns a glyph through the calls that replace it with a new one.
struct OwnedGlyph {
    // FreeType's stroking and rendering calls below are told to destroy their input. On success
    // they put the new glyph here, and on failure they leave the old one, so there is one glyph to
    // free either way.
    FT_Glyph glyph = nullptr;

    OwnedGlyph() = default;
    OwnedGlyph(const OwnedGlyph&) = delete;
    OwnedGlyph& operator=(const OwnedGlyph&) = delete;
    ~OwnedGlyph() { FT_Done_Glyph(glyph); }
};

Font::Bitmap toBitmap(const FT_BitmapGlyphRec& glyph)
{
    const int width = static_cast<int>(glyph.bitmap.width);
    const int height = static_cast<int>(glyph.bitmap.rows);
    // A glyph without ink, such as a space, yields an empty bitmap.
    if (width == 0 || height == 0)
        return {};

    // Adds an empty pixel on every side and moves the lower left corner to match. A 10 by 12 glyph
    // with left 1 and top 9 gives a 12 by 14 image with its corner at (0, -4).
    Font::Bitmap result{Image(width + 2, height + 2), {glyph.left - 1, glyph.top - height - 1}};
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            // Rows are stepped by `pitch`, since it may be larger than the width.
            const std::uint8_t coverage = glyph.bitmap.buffer[row * glyph.bitmap.pitch + column];
            result.image.at(column + 1, row + 1) = {coverage, coverage, coverage, coverage};
        }
    }
    return result;
}

} // namespace

struct Font::Face {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    FT_Stroker stroker = nullptr;

    Face() = default;
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;
    ~Face()
    {
        // The stroker belongs to the library and must go first. Closing the library also closes
        // the face.
        FT_Stroker_Done(stroker);
        FT_Done_FreeType(library);
    }
};

std::shared_ptr<Font> Font::open(const std::filesystem::path& file, unsigned id, std::shared_ptr<Font> fallback)
{
    // Holds the handles from the start, so an early return below frees whatever had been made by
    // then.
    auto opened = std::make_unique<Face>();
    if (FT_Init_FreeType(&opened->library) != 0 || FT_Stroker_New(opened->library, &opened->stroker) != 0 ||
        FT_New_Face(opened->library, file.string().c_str(), 0, &opened->face) != 0 || !FT_IS_SCALABLE(opened->face))
        return nullptr;
    return std::make_shared<Font>(std::move(opened), id, std::move(fallback));
}

Font::Font(std::unique_ptr<Face> face, unsigned id, std::shared_ptr<Font> fallback)
    : _face(std::move(face)), _id(id), _fallback(std::move(fallback))
{}

Font::~Font() = default;

const Font::Glyph& Font::glyph(char32_t character)
{
    if (const auto known = _glyphs.find(character); known != _glyphs.end())
        return known->second;

    const FT_UInt index = FT_Get_Char_Index(_face->face, character);
    // Index 0 is FreeType's answer for a character that the font lacks. Without a fallback it is
    // kept, and the font's own missing-glyph shape stands in.
    if (index == 0 && _fallback)
        return _glyphs[character] = _fallback->glyph(character);

    FT_Fixed advance = 0;
    FT_Get_Advance(_face->face, index, FT_LOAD_NO_SCALE, &advance);
    // The unscaled advance divided by the em size holds for every pixel size: 1024 units of 2048
    // give 0.5, which is 15 pixels at size 30.
    return _glyphs[character] = {this, index, static_cast<double>(advance) / _face->face->units_per_EM};
}

Font::Bitmap Font::rasterize(unsigned index, double pixelSize, double outline)
{
    // Light hinting sharpens horizontal strokes and leaves the widths, on which the layout relies, alone.
    OwnedGlyph shape;
    // At 72 dots per inch a point equals a pixel, so the size can be passed in pixels. The width
    // of 0 means the same as the height.
    if (FT_Set_Char_Size(_face->face, 0, toFixed(pixelSize), 72, 72) != 0 ||
        FT_Load_Glyph(_face->face, index, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0 ||
        FT_Get_Glyph(_face->face->glyph, &shape.glyph) != 0)
        return {};

    if (outline > 0) {
        FT_Stroker_Set(_face->stroker, toFixed(outline), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // The 0 picks the outer border, so the result is the filled glyph grown by `outline`, not
        // a hollow ring.
        if (FT_Glyph_StrokeBorder(&shape.glyph, _face->stroker, 0, 1) != 0)
            return {};
    }
    if (FT_Glyph_To_Bitmap(&shape.glyph, FT_RENDER_MODE_NORMAL, nullptr, 1) != 0)
        return {};
    return toBitmap(*reinterpret_cast<FT_BitmapGlyph>(shape.glyph));
}

} // namespace moru::host
