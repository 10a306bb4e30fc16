/*
 * Checks text from bytes to placed glyphs: decoding UTF-8, breaking lines, sizing and aligning a
 * label, fitting text into a box and falling back to another font. Most tests call layOutText
 * directly and compare numbers that follow from full-width characters being as wide as the font
 * size. Label is used where its own size and alignment matter.
 */
#include "host/node/label.h"
#include "host/render/utf8.h"
#include "stage_fixture.h"
#include "support/log_capture.h"

namespace moru::host {
namespace {

using LabelTest = test::StageFixture;

std::vector<int> glyphsPerLine(const TextLayout& layout)
{
    std::vector<int> counts;
    for (std::size_t at = 0; at < layout.glyphs.size(); ++at) {
        // A change of height starts a new line, so empty lines are not counted.
        if (at == 0 || layout.glyphs[at].position.y != layout.glyphs[at - 1].position.y)
            counts.push_back(0);
        ++counts.back();
    }
    return counts;
}

TEST(Utf8, BadBytesBecomeReplacementCharactersAndSpareTheirNeighbours)
{
    // A broken sequence gives one replacement and keeps the "z" beside it. Well-formed patterns
    // with forbidden values also count as one: an overlong "/" (C0 AF), the surrogate D800 (ED A0
    // 80) and 110000, just past the last code point (F4 90 80 80). FF and FE can start nothing, so
    // each gets its own.
    const std::pair<std::string_view, std::u32string_view> cases[] = {
        {"aé摩😀", U"aé摩😀"},
        {"\x80z", U"\uFFFDz"},
        {"\xE6\x91z", U"\uFFFDz"},
        {"z\xE6", U"z\uFFFD"},
        {"\xC0\xAF", U"\uFFFD"},
        {"\xED\xA0\x80", U"\uFFFD"},
        {"\xF4\x90\x80\x80", U"\uFFFD"},
        {"\xFF\xFE", U"\uFFFD\uFFFD"},
    };
    for (const auto& [bytes, characters] : cases)
        EXPECT_EQ(decodeUtf8(bytes), characters);
}

TEST_F(LabelTest, BreaksLinesWhereAReaderExpects)
{
    // A width of 80 holds four characters of 20. A comma may not start a line, so 四 moves down
    // with it; an opening bracket may not end one; a number stays whole unless it is too long for
    // a line by itself. The space at a break leaves no glyph.
    const std::pair<std::string_view, std::vector<int>> cases[] = {
        {"一二三四五六", {4, 2}}, {"一二三四，五", {3, 3}}, {"一二三（四）", {3, 3}}, {"一二三100", {3, 3}},
        {"hello world", {5, 5}},  {"一\r\n\n二", {1, 1}},   {"00000000", {6, 2}},
    };
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(glyphsPerLine(layOutText(text, {.fontSize = 20, .box = {80, 0}})), lines) << text;
    // Each line takes at least one character, even when none fits.
    EXPECT_EQ(layOutText("一二", {.fontSize = 20, .box = {1, 0}}).lineCount, 2);
}

TEST_F(LabelTest, TakesTheSizeOfItsTextOrAlignsItInItsBox)
{
    Label& label = scene->add<Label>("摩露\n摩", 20);
    EXPECT_EQ(label.getContentSize(), Size(40, 53));
    // Two lines have one gap, so the height drops by 10 once.
    label.setLineSpacing(-10);
    EXPECT_EQ(label.getContentSize(), Size(40, 43));

    label.setDimensions({100, 143});
    label.setAlignment(HAlign::Right, VAlign::Center);
    EXPECT_EQ(label.getContentSize(), Size(100, 143));
    // Right: 100 - 40 = 60. Centred: (143 - 43) / 2 = 50. The lone 摩 is 20 wide and so starts at
    // 80.
    EXPECT_EQ(label.getLayout().bounds, Rect(60, 50, 40, 43));
    EXPECT_EQ(label.getLayout().glyphs.back().position.x, 80);
}

TEST_F(LabelTest, ShrinksOrAbbreviatesOnlyWhatDoesNotFit)
{
    const TextStyle shrinking{.fontSize = 40, .box = {100, 44}, .overflow = Overflow::Shrink};
    EXPECT_EQ(layOutText("一二", shrinking).fontSize, 40);
    // Four characters fill the width of 100 at size 25; two need only 80 at size 40 and stay as
    // they are.
    EXPECT_EQ(layOutText("一二三四", shrinking).fontSize, 25);
    EXPECT_EQ(layOutText("123456789012", shrinking).lineCount, 1);

    const TextStyle abbreviating{.fontSize = 20, .box = {80, 55}, .overflow = Overflow::Ellipsis};
    // The sign's own glyph index, to recognise it at the end of a cut text.
    const unsigned ellipsis = layOutText("…", abbreviating).glyphs[0].index;
    EXPECT_NE(layOutText("一二三四五六七八", abbreviating).glyphs.back().index, ellipsis);
    // Two lines of four hold eight characters; with nine, the sign takes the eighth place.
    const TextLayout cut = layOutText("一二三四五六七八九", abbreviating);
    EXPECT_THAT(glyphsPerLine(cut), testing::ElementsAre(4, 4));
    EXPECT_EQ(cut.glyphs.back().index, ellipsis);
}

TEST_F(LabelTest, TheTextFontStandsInForMissingGlyphsAndFonts)
{
    const TextLayout plain = layOutText("万", {});
    const TextLayout mixed = layOutText("3万", {.font = std::string(NUMBER_FONT)});
    EXPECT_NE(mixed.glyphs[0].font, plain.font.get());
    // One layout can mix fonts, so the font has to be read from each glyph.
    EXPECT_EQ(mixed.glyphs[1].font, plain.font.get());

    const test::LogCapture log;
    EXPECT_EQ(layOutText("万", {.font = "font/none.ttf"}).font, plain.font);
    EXPECT_TRUE(log.contains("font/none.ttf"));
}

} // namespace
} // namespace moru::host
