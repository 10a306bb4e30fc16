#include "host/director/stats_overlay.h"

#include "host/render/assets.h"

#include <fmt/core.h>

#include <string_view>

namespace moru::host {
namespace {

/// Every character that the line can show. The line changes twice a second, and a glyph rasterised only when it first
/// shows up would cost the frame that shows it several milliseconds.
constexpr std::string_view CHARACTERS = "0123456789. fpsmcalqud";

} // namespace

void StatsOverlay::prepare()
{
    if (!_hasAskedForGlyphs)
        Assets::current().requestLastingPreload(CHARACTERS, _style);
    _hasAskedForGlyphs = true;
}

void StatsOverlay::record(const FrameStats& frame)
{
    constexpr double SECONDS_BETWEEN_UPDATES = 0.5;
    ++_frames;
    _buildSeconds += frame.buildSeconds;
    const double seconds = std::chrono::duration<double>(Clock::now() - _periodStart).count();
    if (seconds < SECONDS_BETWEEN_UPDATES)
        return;

    _layout = layOutText(fmt::format("{:.0f} fps  {:.1f} ms  {} calls  {} quads", _frames / seconds,
                                     1000 * _buildSeconds / _frames, frame.drawCalls, frame.quads),
                         _style);
    _periodStart = Clock::now();
    _frames = 0;
    _buildSeconds = 0;
}

void StatsOverlay::draw(Canvas& canvas) const
{
    canvas.drawText(_layout, _style, {Transform::of({8, 2}), Color::white().withAlpha(170)});
}

} // namespace moru::host
