// A frame far busier than any battle: 2,000 moving sprites, and 100 outlined labels whose texts change every frame.
#include "host/action/actions.h"
#include "host/director/director.h"
#include "host/director/window.h"
#include "host/node/label.h"
#include "host/node/sprite.h"
#include "tool/resources.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>

namespace moru::host {
namespace {

constexpr int SPRITES = 2000;
// One label follows every SPRITES / LABELS sprites, so this must divide SPRITES for the count to
// be exact, and must not exceed it, or the remainder below would divide by zero.
constexpr int LABELS = 100;

std::vector<std::string> moruPictures()
{
    std::vector<std::string> paths;
    for (const auto& file : std::filesystem::recursive_directory_iterator(resources::packagedRoot() / "moru"))
        if (file.path().extension() == ".png")
            paths.push_back(file.path().lexically_relative(resources::packagedRoot()).generic_string());
    // A directory iterator gives its files in no specified order; sorted, the same index gets the
    // same picture on every run.
    std::ranges::sort(paths);
    return paths;
}

/// Labels stand between the sprites in drawing order, which is the hard case for batching.
std::shared_ptr<Scene> makeBusyScene()
{
    auto scene = make<Scene>();
    const auto pictures = moruPictures();
    // The fixed seed repeats the same positions and paths on each run, so that times can be
    // compared.
    std::mt19937 random(1);
    const auto anywhere = [&] { return Vec2{random() % 1080, random() % 1920}; };

    for (int index = 0; index < SPRITES; ++index) {
        Sprite& sprite = scene->add<Sprite>(pictures[index % pictures.size()]);
        sprite.setScale(70 / sprite.getContentSize().width);
        sprite.setPosition(anywhere());
        // Two seconds to a random point and two back to the start. getPosition() is read here,
        // while the action is built, so setPosition must come first.
        sprite.runAction(repeatForever(sequence(moveTo(2, anywhere()), moveTo(2, sprite.getPosition()))));
        // 2000 / 100 = 20, so sprites 0, 20, 40 and so on up to 1980 are each followed by a label.
        if (index % (SPRITES / LABELS) != 0)
            continue;

        Label& label = scene->add<Label>("", 36);
        label.enableOutline(Color::black(), 2);
        label.setPosition(anywhere());
        // Each label counts on its own from index * 37: the one after sprite 20 starts at 740 and
        // first shows 741.
        label.runAction(repeatForever(
            call([&label, damage = index * 37]() mutable { label.setString("伤害 " + std::to_string(++damage)); })));
    }
    return scene;
}

/// The time shown is our own: actions, text layout, traversal and batch building. Driver calls are a counter.
void drawBusyScene(benchmark::State& state)
{
    Director director;
    // The argument is the width: 540 gives a height of 960, and 1080 gives 1920.
    Window window(director, {.size = {state.range(0), state.range(0) * 16 / 9}, .offscreen = true});
    director.replaceScene(makeBusyScene());
    // One frame is stepped and drawn before the loop, to keep the work of a first frame out of the
    // times.
    director.step(0);
    window.drawFrame();

    FrameStats frame;
    double driverSeconds = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const auto started = std::chrono::steady_clock::now();
        director.step(1.0 / 60);
        const std::chrono::duration<double> stepping = std::chrono::steady_clock::now() - started;
        frame = window.drawFrame();
        state.SetIterationTime(stepping.count() + frame.buildSeconds);
        driverSeconds += frame.driverSeconds;
    }
    // These two counts come from the last frame alone, while the driver's time is summed over all
    // frames and divided by the iterations.
    state.counters["draw_calls"] = frame.drawCalls;
    state.counters["quads"] = frame.quads;
    state.counters["driver_ms"] = {1000 * driverSeconds, benchmark::Counter::kAvgIterations};
}

// The same scene with no window, which leaves just the step to be timed.
void stepBusySceneWithoutDrawing(benchmark::State& state)
{
    Director director;
    director.replaceScene(makeBusyScene());
    for ([[maybe_unused]] auto iteration : state)
        director.step(1.0 / 60);
}

BENCHMARK(drawBusyScene)->Arg(540)->Arg(1080)->Iterations(200)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(stepBusySceneWithoutDrawing)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace moru::host
