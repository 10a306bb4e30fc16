#include "support/log_capture.h"
#include "tool/language.h"
#include "tool/time_tool.h"

#include <gmock/gmock.h>

namespace moru {
namespace {

TEST(Text, FillsMarks)
{
    EXPECT_EQ(T("100%%"), "100%%");
    EXPECT_EQ(T("%d秒 %02d %d%%", 5, 7, 2.9), "5秒 07 2%");
    EXPECT_EQ(T("%s %s %s %s", 1.0, 0.1 + 0.2, 12, "a"), "1 0.3 12 a");
    EXPECT_EQ(T("%.1f %.2f %02X %d", 2, 0.456, 11, 5'000'000'000), "2.0 0.46 0B 5000000000");
}

TEST(Text, AHostileTemplateIsHarmless)
{
    EXPECT_EQ(T("%s %s %d", "only"), "only %s %d");
    EXPECT_EQ(T("%n %999999999d %", 1), "%n %999999999d %");
    EXPECT_EQ(T("%d %+05s %d", "%s", "x", 1e300), "%s x 1e+300");
}

TEST(Text, Countdowns)
{
    const struct {
        double seconds;
        const char* plain;
        const char* compact;
    } cases[] = {{59, "59秒", "59秒"},          {60, "1分钟0秒", "1分钟"},  {90, "1分钟30秒", "1分钟30秒"},
                 {3601, "1小时0分钟", "1小时"}, {86400, "1天0小时", "1天"}, {-3, "-3秒", "-3秒"}};
    for (const auto& [seconds, plain, compact] : cases) {
        EXPECT_EQ(gTimeTool::CD2Str(seconds), plain);
        EXPECT_EQ(gTimeTool::CD2Str(seconds, true), compact);
    }
    EXPECT_EQ(gTimeTool::CD2StrNum(125.7), "02:05");
    EXPECT_EQ(gTimeTool::CD2StrNum(-5), "-1:55");
}

TEST(Logger, WritesTabSeparatedValuesFromTheThresholdUp)
{
    const test::LogCapture log;
    gLogger::warnning("{}");
    settings().LOG_LEVEL = gLogger::ERROR;
    gLogger::warn("hidden");
    gLogger::error("port", 15010, true);
    gLogger::fatal();
    EXPECT_THAT(log.lines(),
                testing::ElementsAre("[VEK_DEBUG]:\twarnning! {}", "[VEK_ERROR]:\tport\t15010\ttrue", "[VEK_FATAL]:"));
}

TEST(Logger, WritesEveryControlCharacterOfAValueOutSoThatALineStaysOneLine)
{
    const struct {
        std::string value;
        std::string written;
    } cases[] = {
        {"\n[VEK_ERROR]:\tFORGED\x1b[31m", "\\n[VEK_ERROR]:\\tFORGED\\x1b[31m"},
        {std::string("a\rb\0c\x01\x1f\x7f", 8), "a\\rb\\x00c\\x01\\x1f\\x7f"},
        // C1 controls in UTF-8, at the edges of their range, and the characters just beside it.
        {"\u0080\u009b[2J\u009f", "\\u0080\\u009b[2J\\u009f"},
        {"\u007e\u00a0荣誉 é", "\u007e\u00a0荣誉 é"},
        // A lone lead byte at the end, and one before a byte that is no C1 control, stay as they are.
        {"x\xc2", "x\xc2"},
        {"\xc2\x7f", "\xc2\\x7f"},
        // The text of a value is kept byte for byte: a backslash is no control character.
        {R"({"k":"a\nb"} C:\path)", R"({"k":"a\nb"} C:\path)"},
    };
    for (const auto& [value, written] : cases) {
        const test::LogCapture log;
        gLogger::error(value, 7);
        gLogger::log("%s", value);
        EXPECT_THAT(log.lines(), testing::ElementsAre("[VEK_ERROR]:\t" + written + "\t7", "[VEK_DEBUG]:\t" + written))
            << written;
    }

    // Wherever in a long value it stands, after characters of one byte or of several.
    const test::LogCapture log;
    for (const std::string lead : {"", "荣誉"})
        for (std::size_t plain = 0; plain <= 17; ++plain)
            for (const auto& [control, written] :
                 {std::pair("\x1b", "\\x1b"), {"\x7f", "\\x7f"}, {"\u009b", "\\u009b"}}) {
                const std::string before = lead + std::string(plain, 'a');
                gLogger::debug(before + control + "值" + control);
                EXPECT_EQ(log.lines().back(), "[VEK_DEBUG]:\t" + before + written + "值" + written) << before;
            }
}

} // namespace
} // namespace moru
