/// A line in the bottom left corner with the frame rate and what a frame costs.
#pragma once

#include "host/render/canvas.h"
#include "host/render/frame_stats.h"
#include "host/render/text_layout.h"

#include <chrono>

namespace moru::host {

class StatsOverlay {
public:
    /// Before each frame that shows it. Asks once for its glyphs, so that a new figure never has to wait for them.
    void prepare();
    void record(const FrameStats& frame);
    void draw(Canvas& canvas) const;

private:
    using Clock = std::chrono::steady_clock;

    TextStyle _style{.font = std::string(NUMBER_FONT), .fontSize = 20, .outlineWidth = 2};
    TextLayout _layout;
    Clock::time_point _periodStart = Clock::now();
    bool _hasAskedForGlyphs = false;
    int _frames = 0;
    double _buildSeconds = 0;
};

} // namespace moru::host
