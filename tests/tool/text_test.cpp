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

} // namespace
} // namespace moru
