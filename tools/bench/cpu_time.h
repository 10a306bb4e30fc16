/// The measures that the screen benchmarks report: our own thread's CPU time, and the slow end of a run of frames.
#pragma once

#include "support/work_done.h"

#include <algorithm>
#include <vector>

namespace moru::test {

/// The CPU time of the calling thread, so that the graphics driver's threads and other processes do not count.
inline double threadMilliseconds()
{
    return std::chrono::duration<double, std::milli>(threadCpuTime()).count();
}

inline double percentile99(std::vector<double> values)
{
    std::ranges::sort(values);
    return values.at(values.size() * 99 / 100);
}

} // namespace moru::test
