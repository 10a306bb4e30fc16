/*
 * Times two pieces of interface work without a window: building a dialog from its layout, and
 * stepping a scene that holds a long list.
 */
#include "host/director/director.h"
#include "host/layout/layout.h"
#include "host/widget/list_view.h"

#include <benchmark/benchmark.h>

namespace moru::host {
namespace {

constexpr std::string_view DIALOG = "csb/view_node/view_common_message.csb";

void buildDialogAgain(benchmark::State& state)
{
    // The first load stays outside the timed loop, which therefore shows the cost of repeated
    // loads.
    const Director client;
    loadLayout(DIALOG);
    while (state.KeepRunning())
        benchmark::DoNotOptimize(loadLayout(DIALOG));
}
BENCHMARK(buildDialogAgain)->Unit(benchmark::kMicrosecond);

void stepListOf200Rows(benchmark::State& state)
{
    // The rows add up to 200 × 160 = 32,000 in height, against a view of 1,600.
    Director client;
    const auto scene = make<Scene>();
    auto& list = scene->add<ListView>(Size(1080, 1600));
    for (int row = 0; row < 200; ++row)
        list.pushBackItem(make<Panel>(Size(1080, 160)));
    client.replaceScene(scene);
    while (state.KeepRunning())
        client.step(1.0 / 60);
}
BENCHMARK(stepListOf200Rows)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace moru::host
