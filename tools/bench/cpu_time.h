/// The measures that the screen benchmarks report: our own thread's CPU time, and the slow end of a run of frames.
#pragma once

#include <algorithm>
#include <ctime>
#include <vector>

namespace moru::test {

/// The CPU time of the calling thread, so that the graphics driver's threads and other processes do not count.
inline double threadMilliseconds()
{
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return 1e3 * static_cast<double>(time.tv_sec) + 1e-6 * static_cast<double>(time.tv_nsec);
}

inline double percentile99(std::vector<double> values)
{
    std::ranges::sort(values);
    return values.at(values.size() * 99 / 100);
}

} // namespace moru::test
