// Replays match files without tracing: the folder that MORU_MATCHES names, or the test fixtures.

#include "replay/trace.h"
#include "support/temp_dir.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdlib>

namespace moru {
namespace {

std::vector<MatchFile> loadMatches()
{
    const char* folder = std::getenv("MORU_MATCHES");
    std::vector<MatchFile> matches;
    for (const auto& file : listMatchFiles(folder ? folder : test::fixturePath("matches")))
        matches.push_back(MatchFile::load(file));
    // An empty list would leave the benchmark timing a loop that does nothing, so it counts as an
    // error, which Simulation reports as a skipped run.
    if (matches.empty())
        throw DataError("no match file in the folder");
    return matches;
}

/// Of the whole process, libraries included; moru_simulation_bench shows the simulation's own.
double getPeakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kilobytes, so 204,800 becomes 200 MB. It is a peak, so loading the
    // matches counts towards it as well.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

void Simulation(benchmark::State& state)
{
    // Loading comes before the timed loop, so that reading the files does not count.
    std::vector<MatchFile> matches;
    try {
        matches = loadMatches();
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
        return;
    }

    double frames = 0;
    while (state.KeepRunning()) {
        for (const MatchFile& match : matches) {
            // A battle plays through once, so each pass creates it anew, and that creation is part
            // of the time.
            const auto battle = BattleManager::create(match.info, match.keyFrames);
            while (replayFrame(*battle, match.maxFrames)) {
            }
            frames += battle->getFrameCount();
        }
    }
    // The rate divides the frames of all iterations by the measured time: 60,000 frames in 2 s
    // show as 30,000.
    state.counters["frames_per_second"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
    state.counters["peak_MB"] = getPeakMegabytes();
}
BENCHMARK(Simulation)->Unit(benchmark::kMillisecond)->MinTime(2);

} // namespace
} // namespace moru
