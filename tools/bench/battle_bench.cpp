// Plays twenty seconds of a recorded match in the real battle scene, drawn at 540 × 960. MORU_MATCH names the match
// file and MORU_MATCH_FRAME the logic frame in the middle of the stretch; without them a test fixture is played.

#include "battle_logic/manager/battle_manager.h"
#include "cpu_time.h"
#include "support/client/offline_client.h"
#include "support/playback/match_playback.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <numeric>

namespace moru::test {
namespace {

constexpr int DRAWN_FRAMES = 1200;
constexpr int LOGIC_FRAMES = 1000;
constexpr int WARM_UP_LOGIC_FRAMES = 100;

double mean(const std::vector<double>& values)
{
    return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

/// The time shown is our own CPU time: key frames, simulation, nodes, actions and batch building. "fps" is what the
/// whole frame would allow, the graphics driver included.
void playStretch(benchmark::State& state, const MatchFile& match, int middleFrame)
{
    OfflineClient offline;
    host::Window& window = offline.client.window();
    MatchPlayback playback(offline.client, offline.peer, match);
    window.drawFrame();

    const int firstFrame = middleFrame - LOGIC_FRAMES / 2;
    playback.skipTo(firstFrame - WARM_UP_LOGIC_FRAMES);
    while (playback.battle().getFrameCount() < firstFrame && !playback.hasEnded()) {
        playback.run(Client::frameSeconds);
        window.drawFrame();
    }
    if (playback.hasEnded())
        throw DataError("the match ends before that frame");

    std::vector<double> own;
    std::vector<double> whole;
    host::FrameStats most;
    int uploads = 0;
    int fileReads = 0;
    while (state.KeepRunning()) {
        playback.serve();
        const auto started = std::chrono::steady_clock::now();
        const double beforeStep = threadMilliseconds();
        offline.client.step();
        const double afterStep = threadMilliseconds();
        const host::FrameStats frame = window.drawFrame();
        // Two upper bounds of the CPU time of batch building: one also counts other programs, the other the driver.
        const double building = std::min(1000 * frame.buildSeconds, threadMilliseconds() - afterStep);
        own.push_back(afterStep - beforeStep + building);
        whole.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count());
        most.drawCalls = std::max(most.drawCalls, frame.drawCalls);
        most.quads = std::max(most.quads, frame.quads);
        uploads += frame.uploads;
        fileReads += frame.fileReads;
        state.SetIterationTime(own.back() / 1000);
    }
    state.counters["own_p99_ms"] = percentile99(own);
    state.counters["max_draw_calls"] = most.drawCalls;
    state.counters["max_quads"] = most.quads;
    state.counters["fps"] = 1000 / mean(whole);
    state.counters["frame_p99_ms"] = percentile99(whole);
    // Everything the stretch shows was loaded on the wait scene, so both should be 0.
    state.counters["uploads"] = uploads;
    state.counters["file_reads"] = fileReads;
}

void BattleOnScreen(benchmark::State& state)
{
    const char* file = std::getenv("MORU_MATCH");
    const char* frame = std::getenv("MORU_MATCH_FRAME");
    try {
        const MatchFile match = MatchFile::load(file ? file : fixturePath("matches/coop_bosses.json"));
        playStretch(state, match, frame ? std::stoi(frame) : match.maxFrames / 2);
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
    }
}

BENCHMARK(BattleOnScreen)->Iterations(DRAWN_FRAMES)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace moru::test
