/// Deciding that a span of time is over.
#pragma once

namespace moru::host {

/// Frame times add up with rounding errors; nothing should last a frame longer for that.
constexpr bool hasElapsed(double span, double elapsed)
{
    return elapsed + 1e-9 >= span;
}

} // namespace moru::host
