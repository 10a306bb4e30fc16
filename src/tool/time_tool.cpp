/*
 * Splits a number of seconds into a larger unit and the remainder in a smaller one, and formats
 * both as text.
 */
#include "tool/time_tool.h"

#include "tool/language.h"
#include "tool/math_tool.h"

namespace moru::gTimeTool {
namespace {

constexpr double minute = 60;
constexpr double hour = 60 * minute;
constexpr double day = 24 * hour;

} // namespace

std::string CD2StrNum(double seconds)
{
    // Minutes do not roll over into hours: 3725 gives "62:05".
    return T("%02d:%02d", std::floor(seconds / minute), gMT::mod(seconds, minute));
}

std::string CD2Str(double seconds, bool compact)
{
    // For 5400 in hours and minutes, the remainder 1800 / 60 gives 30 and 5400 / 3600 rounds down
    // to 1. At 7200 the rest is 0, so the compact form picks the text with one number.
    const auto inUnits = [&](double large, double small, std::string_view both, std::string_view largeOnly) {
        const double rest = std::floor(gMT::mod(seconds, large) / small);
        return T(compact && rest == 0 ? largeOnly : both, std::floor(seconds / large), rest);
    };
    // The limits are exclusive: 60 already counts as one minute.
    if (seconds < minute)
        return T("%d秒", seconds);
    if (seconds < hour)
        return inUnits(minute, 1, "%d分钟%d秒", "%d分钟");
    if (seconds < day)
        return inUnits(hour, minute, "%d小时%d分钟", "%d小时");
    return inUnits(day, hour, "%d天%d小时", "%d天");
}

} // namespace moru::gTimeTool
