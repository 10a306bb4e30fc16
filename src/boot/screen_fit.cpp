/*
 * Chooses between drawing a frame at its own size and scaling the 960 by 540 design along one
 * side.
 */
#include "boot/screen_fit.h"

#include "tool/logger.h"

#include <cmath>

namespace moru {
namespace {

constexpr host::Size DESIGN{LandscapeFit{}.CONFIG_SCREEN_WIDTH, LandscapeFit{}.CONFIG_SCREEN_HEIGHT};
/// Up to this size a frame is drawn unscaled.
constexpr host::Size LARGEST_UNSCALED{1024, 768};

bool fitsIn(host::Size inner, host::Size outer)
{
    return inner.width <= outer.width && inner.height <= outer.height;
}

// True when the frame is proportionally wider than the design. For 2340 by 1080, dw is 1.4375 and
// dh is 1, so the height is fixed; for 1920 by 1200, dh is about 1.22 and dw is 1, so the width
// is.
bool fixesHeight(host::Size frame)
{
    const double dw = std::abs(frame.width / DESIGN.width - 1);
    const double dh = std::abs(frame.height / DESIGN.height - 1);
    if (fitsIn(DESIGN, frame))
        return dh < dw;
    if (fitsIn(frame, DESIGN))
        return dh >= dw;
    return frame.width > DESIGN.width;
}

} // namespace

LandscapeFit fitLandscape(host::Size frame)
{
    LandscapeFit fit;
    if (fitsIn(DESIGN, frame) && fitsIn(frame, LARGEST_UNSCALED))
        fit = {frame.width, frame.height};
    else if (fixesHeight(frame))
        fit.CONFIG_SCREEN_AUTOSCALE = host::ResolutionPolicy::FixedHeight;

    const bool isHeight = fit.CONFIG_SCREEN_AUTOSCALE == host::ResolutionPolicy::FixedHeight;
    gLogger::info("design size", fit.CONFIG_SCREEN_WIDTH, fit.CONFIG_SCREEN_HEIGHT,
                  isHeight ? "FIXED_HEIGHT" : "FIXED_WIDTH");
    return fit;
}

} // namespace moru
