/*
 * Drives the director from a real clock: each turn of the loop reads input, steps, draws unless in
 * the background, and sleeps for what is left of the frame. Drawing goes through the renderer into
 * the display's context and is then presented, with the statistics laid over the scene on request.
 */
#include "host/director/window.h"

#include "host/director/director.h"
#include "host/director/display.h"
#include "host/director/input.h"
#include "host/director/stats_overlay.h"
#include "host/render/renderer.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace moru::host {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

/// After a stall, such as a suspended computer, the game goes on from where it was instead of racing to catch up.
constexpr double LONGEST_STEP = 0.25;

} // namespace

// Members are built in this order and destroyed in reverse, so the display's OpenGL context exists
// for the renderer's whole life.
struct Window::Impl {
    Impl(Director& shown, const WindowOptions& options)
        : director(shown), display(shown.getVisibleSize(), options), input(shown)
    {}

    Director& director;
    Display display;
    Renderer renderer;
    Input input;
    StatsOverlay overlay;
    bool waitsForEachFrame = false;
};

Window::Window(Director& director, const WindowOptions& options) : _impl(std::make_unique<Impl>(director, options)) {}

// Defined here because destroying the unique_ptr needs the complete Impl.
Window::~Window() = default;

void Window::run(const std::function<void(double)>& step)
{
    for (auto previous = Clock::now(); !_impl->director.isQuitting();) {
        const auto now = Clock::now();
        pollEvents();
        step(std::min(Seconds(now - previous).count(), LONGEST_STEP));
        if (!_impl->director.isInBackground())
            drawFrame();
        previous = now;
        // The deadline counts from the start of the turn: with a limit of 16 ms and 5 ms of work
        // it sleeps for about 11. In the background, where nothing is presented, this alone sets
        // the pace.
        std::this_thread::sleep_until(now + Seconds(_impl->display.frameSeconds()));
    }
}

void Window::pollEvents()
{
    _impl->input.poll(_impl->display.viewport());
}

FrameStats Window::drawFrame()
{
    // Read once, so that preparing, drawing and recording agree within a frame.
    const bool showsStats = _impl->director.isDisplayingStats();
    if (showsStats)
        _impl->overlay.prepare();
    FrameStats stats = _impl->renderer.render(_impl->display.viewport(), [&](Canvas& canvas) {
        _impl->director.draw(canvas);
        if (showsStats)
            _impl->overlay.draw(canvas);
    });

    const auto presenting = Clock::now();
    _impl->display.present();
    if (_impl->waitsForEachFrame)
        _impl->display.finishDrawing();
    stats.driverSeconds += Seconds(Clock::now() - presenting).count();
    if (showsStats)
        _impl->overlay.record(stats);
    return stats;
}

void Window::waitForEachFrame()
{
    _impl->waitsForEachFrame = true;
}

Image Window::capture()
{
    const Viewport viewport = _impl->display.viewport();
    // Drawn afresh and read before any swap, since the back buffer's content is undefined after
    // one.
    _impl->renderer.render(viewport, [&](Canvas& canvas) { _impl->director.draw(canvas); });
    return Renderer::readPixels(viewport);
}

void Window::saveScreenshot(const std::filesystem::path& file)
{
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path());
    capture().saveOpaque(file);
}

} // namespace moru::host
