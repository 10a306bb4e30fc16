/*
 * Turns a text into positioned glyphs in three steps: `spell` decodes it into letters with their
 * glyphs, `Block` breaks these into lines at one font size, and `placeInto` writes baselines and
 * bounds into the layout. Widths stay shares of the font size until then, so the same letters
 * serve every size that `layOutText` tries. Lines and blocks only point into the letters and the
 * style, which therefore have to outlive them.
 */
#include "host/render/text_layout.h"

#include "host/render/assets.h"
#include "host/render/font.h"
#include "host/render/utf8.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <utility>

namespace moru::host {
namespace {

// Vertical measures as shares of the font size. They are the same for all fonts, so that digits and Chinese characters
// in neighbouring labels share a baseline and both look centred.
constexpr double LINE_HEIGHT = 1.2;
constexpr double LINE_DISTANCE = 1.45;
constexpr double ASCENT = 0.98;

// Shrinking goes on only above this size, one unit at a time, so 24 can come down to 6.
constexpr double SMALLEST_FONT_SIZE = 6;
constexpr double UNLIMITED = std::numeric_limits<double>::infinity();
/// Keeps a text that was measured and then given exactly that width from wrapping.
constexpr double TOLERANCE = 1e-6;

constexpr std::u32string_view NEVER_FIRST = U"，。、；：？！）》」』】〉”’…％～·,.;:?!)]}%";
constexpr std::u32string_view NEVER_LAST = U"（《「『【〈“‘￥([{";

struct Letter {
    char32_t character;
    Font::Glyph glyph;
};

/// Widths in this file are shares of the font size.
struct Line {
    std::span<const Letter> letters;
    double width = 0;
    bool splitsWord = false;
    bool hasEllipsis = false;
};

// Newlines stay because `Block` splits at them, while other characters below the space vanish, so
// "\r\n" counts as one newline. There are never more characters than bytes, so one reservation is
// enough.
std::vector<Letter> spell(std::string_view text, Font& font)
{
    std::vector<Letter> letters;
    letters.reserve(text.size());
    for (char32_t character : decodeUtf8(text)) {
        if (character == U'\t')
            character = U' ';
        if (character >= U' ' || character == U'\n')
            letters.push_back({character, font.glyph(character)});
    }
    return letters;
}

// The punctuation rules come first; then a space before the gap or an ideographic character on
// either side allows the break. So "a中" may part, but "ab" and "中，" may not. No break comes before
// a space, so spaces end up at the end of a line, where `takeLine` trims them.
bool canBreakBetween(char32_t before, char32_t after)
{
    constexpr char32_t FIRST_IDEOGRAPHIC = 0x2E80;
    if (after == U' ' || NEVER_FIRST.find(after) != std::u32string_view::npos ||
        NEVER_LAST.find(before) != std::u32string_view::npos)
        return false;
    return before == U' ' || std::max(before, after) >= FIRST_IDEOGRAPHIC;
}

Line lineOf(std::span<const Letter> letters)
{
    Line line{letters};
    for (const Letter& letter : letters)
        line.width += letter.glyph.advance;
    return line;
}

/// Takes the first line off `rest`.
Line takeLine(std::span<const Letter>& rest, double maxWidth)
{
    // The first letter is taken even when it is too wide, or the loop in `Block` would never end.
    // Spaces may hang over the edge: with room for 3 and letters of width 1, "abc de" stops at
    // "d", breaks after the space and leaves "abc".
    std::size_t end = 0;
    for (double width = 0; end < rest.size(); ++end) {
        width += rest[end].glyph.advance;
        if (end > 0 && width > maxWidth + TOLERANCE && rest[end].character != U' ')
            break;
    }
    if (end == rest.size())
        return lineOf(std::exchange(rest, {}));

    std::size_t cut = end;
    while (cut > 0 && !canBreakBetween(rest[cut - 1].character, rest[cut].character))
        --cut;
    auto taken = rest.first(cut > 0 ? cut : end);
    rest = rest.subspan(taken.size());
    while (!taken.empty() && taken.back().character == U' ')
        taken = taken.first(taken.size() - 1);

    Line line = lineOf(taken);
    line.splitsWord = cut == 0;
    return line;
}

/// A text broken into lines at one font size.
class Block {
public:
    Block(std::span<const Letter> letters, const TextStyle& style, double fontSize)
        : _style(&style), _fontSize(fontSize)
    {
        // Each paragraph gives at least one line, even an empty one, so "a\n\nb" has three.
        // `_lines` is thus never empty, which `placeInto` needs to find the widest line.
        for (auto start = letters.begin();;) {
            const auto end = std::ranges::find(start, letters.end(), U'\n', &Letter::character);
            std::span<const Letter> paragraph(start, end);
            do
                _lines.push_back(takeLine(paragraph, style.wrap ? maxWidth() : UNLIMITED));
            while (!paragraph.empty());
            if (end == letters.end())
                break;
            start = end + 1;
        }
    }

    double fontSize() const { return _fontSize; }

    bool fits() const
    {
        return _lines.size() <= maxLines() && (_style->box.height <= 0 || _fontSize <= _style->box.height) &&
               std::ranges::none_of(_lines, [&](const Line& line) { return line.splitsWord || isTooWide(line); });
    }

    // The last line that is left gets the ellipsis even if it is short, because text after it was
    // dropped. Lines that are too wide lose letters until the ellipsis fits: with room for 5 and
    // widths of 1, six letters become four and the ellipsis.
    void abbreviate(const Font::Glyph& ellipsis)
    {
        _ellipsis = ellipsis;
        if (_lines.size() > maxLines()) {
            _lines.resize(maxLines());
            _lines.back().hasEllipsis = true;
        }
        for (Line& line : _lines) {
            if (!line.hasEllipsis && !isTooWide(line))
                continue;
            line.hasEllipsis = true;
            line.width += ellipsis.advance;
            for (; isTooWide(line) && !line.letters.empty(); line.letters = line.letters.first(line.letters.size() - 1))
                line.width -= line.letters.back().glyph.advance;
        }
    }

    void placeInto(TextLayout& layout) const
    {
        const Size extent(std::ranges::max(_lines, {}, &Line::width).width * _fontSize,
                          LINE_HEIGHT * _fontSize + lineDistance() * static_cast<double>(_lines.size() - 1));
        const Size box(_style->box.width > 0 ? _style->box.width : extent.width,
                       _style->box.height > 0 ? _style->box.height : extent.height);
        // Both alignments list start, centre and end, so half their number is the share of the spare room before.
        const double shareLeft = static_cast<int>(_style->hAlign) / 2.0;
        const double shareAbove = static_cast<int>(_style->vAlign) / 2.0;

        layout.size = box;
        // The y axis points up, so the bottom edge takes the share of the room below: with 60 to
        // spare, it lies at 60 for Top, 30 for Center and 0 for Bottom.
        layout.bounds = {{(box.width - extent.width) * shareLeft, (box.height - extent.height) * (1 - shareAbove)},
                         extent};
        layout.fontSize = _fontSize;
        layout.lineCount = static_cast<int>(_lines.size());

        Vec2 pen(0, layout.bounds.top() - ASCENT * _fontSize);
        const auto place = [&](const Font::Glyph& glyph) {
            layout.glyphs.push_back({glyph.font, glyph.index, pen});
            pen.x += glyph.advance * _fontSize;
        };
        for (const Line& line : _lines) {
            pen.x = (box.width - line.width * _fontSize) * shareLeft;
            for (const Letter& letter : line.letters)
                place(letter.glyph);
            if (line.hasEllipsis)
                place(_ellipsis);
            pen.y -= lineDistance();
        }
    }

private:
    double maxWidth() const { return _style->box.width > 0 ? _style->box.width / _fontSize : UNLIMITED; }
    bool isTooWide(const Line& line) const { return line.width > maxWidth() + TOLERANCE; }

    // Extra spacing shrinks with the text: 6 at size 24 becomes 3 at 12. The minimum of 1 keeps
    // the lines descending and the divisor in `maxLines` above zero when the spacing is negative.
    double lineDistance() const
    {
        return std::max(1.0, LINE_DISTANCE * _fontSize + _style->lineSpacing * _fontSize / _style->fontSize);
    }

    /// The blank margin above the first line and below the last may stick out.
    std::size_t maxLines() const
    {
        if (_style->box.height <= 0)
            return _lines.size();
        // The first line counts with its bare font size: at size 20 and a distance of 29, a box of
        // 50 takes 1 + 30 / 29, cut to 2 lines, though they extend over 53.
        return 1 + static_cast<std::size_t>(std::max(0.0, _style->box.height - _fontSize) / lineDistance());
    }

    const TextStyle* _style;
    double _fontSize;
    std::vector<Line> _lines;
    Font::Glyph _ellipsis;
};

} // namespace

TextLayout layOutText(std::string_view text, const TextStyle& style)
{
    TextLayout layout{.font = Assets::current().font(style.font), .size = style.box, .fontSize = style.fontSize};
    if (!layout.font || text.empty() || style.fontSize <= 0)
        return layout;

    const std::vector<Letter> letters = spell(text, *layout.font);
    Block block(letters, style, style.fontSize);
    if (style.overflow == Overflow::Ellipsis)
        block.abbreviate(layout.font->glyph(U'…'));
    // Lines are broken afresh at each size, since a smaller font leaves room for more letters on a
    // line.
    while (style.overflow == Overflow::Shrink && !block.fits() && block.fontSize() > SMALLEST_FONT_SIZE)
        block = Block(letters, style, block.fontSize() - 1);

    layout.glyphs.reserve(letters.size());
    block.placeInto(layout);
    return layout;
}

} // namespace moru::host
