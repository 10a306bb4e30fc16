/// Guards for numbers that came from a server.
#pragma once

#include <limits>
#include <string_view>

namespace moru::pto {

/// Refuses the message that is being handled, with a ProtocolError, unless low <= value <= high.
void requireRange(std::string_view what, long long value, int low, int high = std::numeric_limits<int>::max());

/// The sum, held at the limits of an int in place of overflowing.
int saturatingAdd(int value, int delta);

} // namespace moru::pto
