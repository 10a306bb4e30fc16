// Scrolls the shop page from top to bottom and back, with a full day of offers on it, drawn at 540 × 960.

#include "cpu_time.h"
#include "host/widget/list_view.h"
#include "scene/main_scene.h"
#include "support/client/main_scene.h"
#include "support/client/offline_client.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

namespace moru::test {
namespace {

constexpr int FRAMES = 600;
/// Frames from the top of the page to its bottom.
constexpr int SWEEP_FRAMES = 120;

/// The time shown is our own CPU time a frame: actions, culling, traversal and batch building.
void ScrollTheShop(benchmark::State& state)
{
    OfflineClient offline;
    Client& client = offline.client;
    host::Window& window = client.window();
    client.show<MainScene>();
    pto::rpc_client_market_daily_special_info specials;
    for (const int id : {1, 3, 4, 13, 21, 36})
        specials.offers.push_back({.k = id, .time = 3600});
    offline.peer.push(std::move(specials));
    offline.peer.push(pto::rpc_client_market_limit_discount_info{{{.k = 1, .time = 3600}}});
    offline.peer.push(pto::rpc_client_emoji_info{});
    openPage(client, "shop");
    auto& page = dynamic_cast<host::ListView&>(client.get("page_shop"));
    window.drawFrame();
    // Each picture and glyph is loaded the first time it comes into view; that is loading, not scrolling.
    double firstSweep = 0;
    for (int frame = 0; frame <= SWEEP_FRAMES; ++frame) {
        const double before = threadMilliseconds();
        page.scrollToPercent(100.0 * frame / SWEEP_FRAMES, 0);
        client.step();
        window.drawFrame();
        firstSweep = std::max(firstSweep, threadMilliseconds() - before);
    }

    std::vector<double> own;
    int frame = 0;
    while (state.KeepRunning()) {
        const double along = std::abs(frame % (2 * SWEEP_FRAMES) - SWEEP_FRAMES) / double{SWEEP_FRAMES};
        ++frame;
        const double beforeStep = threadMilliseconds();
        page.scrollToPercent(100 * along, 0);
        client.step();
        const double afterStep = threadMilliseconds();
        const host::FrameStats stats = window.drawFrame();
        const double building = std::min(1000 * stats.buildSeconds, threadMilliseconds() - afterStep);
        own.push_back(afterStep - beforeStep + building);
        state.SetIterationTime(own.back() / 1000);
    }
    state.counters["own_p99_ms"] = percentile99(own);
    state.counters["own_max_ms"] = std::ranges::max(own);
    state.counters["first_sweep_max_ms"] = firstSweep;
}

BENCHMARK(ScrollTheShop)->Iterations(FRAMES)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace moru::test
