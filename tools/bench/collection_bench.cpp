// Scrolls the collection of the balls page up and down with all 44 cards owned, drawn at 540 × 960.
#include "cpu_time.h"
#include "data/cfg_moru.h"
#include "host/director/window.h"
#include "host/widget/scroll_view.h"
#include "scene/main_scene.h"
#include "support/client/main_scene.h"
#include "support/client/offline_client.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numbers>

namespace moru::test {
namespace {

constexpr int FRAMES = 600;
/// One scroll from the top to the bottom and back.
constexpr double SWEEP_SECONDS = 2;

/// The time shown is our own CPU time of a frame: layout, culling, actions and batch building.
void ScrollCollection(benchmark::State& state)
{
    OfflineClient offline;
    std::vector<pto::Card> cards;
    for (int qxType = 1; qxType <= MORU_TYPE_COUNT; ++qxType)
        cards.push_back({qxType, 1 + qxType % 10, qxType});
    offline.peer.push(pto::rpc_client_moru_info{cards});
    offline.peer.push(pto::rpc_client_moru_deck{{{{1, 2, 3, 4, 5}}, {{6, 7, 8, 9, 10}}, {{11, 12, 13, 14, 15}}}, 1});
    Client& client = offline.client;
    client.show<MainScene>();
    openPage(client, "ball");
    host::Window& window = client.window();
    auto& list = dynamic_cast<host::ScrollView&>(*client.get("pnlMidContainer1").getChildren().at(0));
    window.drawFrame();

    std::vector<double> own;
    double time = 0;
    while (state.KeepRunning()) {
        time += Client::frameSeconds;
        const double share = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * time / SWEEP_SECONDS);
        const double before = threadMilliseconds();
        list.scrollToOffset(share * list.getMaxScrollOffset());
        client.step();
        const double afterStep = threadMilliseconds();
        const host::FrameStats frame = window.drawFrame();
        own.push_back(afterStep - before + std::min(1000 * frame.buildSeconds, threadMilliseconds() - afterStep));
        state.SetIterationTime(own.back() / 1000);
    }
    state.counters["own_p99_ms"] = percentile99(own);
    state.counters["own_max_ms"] = std::ranges::max(own);
    state.counters["range"] = list.getMaxScrollOffset();
}

BENCHMARK(ScrollCollection)->Iterations(FRAMES)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace moru::test
