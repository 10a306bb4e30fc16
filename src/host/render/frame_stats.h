/// What one drawn frame cost.
#pragma once

namespace moru::host {

struct FrameStats {
    int drawCalls = 0;
    int quads = 0;
    /// Walking the tree and building the batches.
    double buildSeconds = 0;
    /// Handing them to the graphics driver.
    double driverSeconds = 0;
};

} // namespace moru::host
