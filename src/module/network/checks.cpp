#include "module/network/checks.h"

#include "module/network/value.h"
#include "tool/language.h"

#include <algorithm>

namespace moru::pto {

void requireRange(std::string_view what, long long value, int low, int high)
{
    if (value < low || value > high)
        throw ProtocolError(T("%s %d is out of range", what, value));
}

int saturatingAdd(int value, int delta)
{
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<long long>(0LL + value + delta, Limits::min(), Limits::max()));
}

} // namespace moru::pto
