/// The design size and scaling mode for a landscape build. The portrait client does not use it.
#pragma once

#include "host/director/director.h"

namespace moru {

struct LandscapeFit {
    double CONFIG_SCREEN_WIDTH = 960;
    double CONFIG_SCREEN_HEIGHT = 540;
    host::ResolutionPolicy CONFIG_SCREEN_AUTOSCALE = host::ResolutionPolicy::FixedWidth;
    double GLOBAL_UI_SCALE = 1;
    int gFrameRate = 50;
};

/// Logs its choice.
LandscapeFit fitLandscape(host::Size frame);

} // namespace moru
