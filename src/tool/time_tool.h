/// Countdown texts.
#pragma once

#include <string>

namespace moru::gTimeTool {

/// Minutes and seconds: 125 gives "02:05".
std::string CD2StrNum(double seconds);

/// The two largest units that fit: 5400 gives "1小时30分钟". The compact form leaves out a second unit of 0.
std::string CD2Str(double seconds, bool compact = false);

} // namespace moru::gTimeTool
