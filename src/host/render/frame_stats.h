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
    /// Pictures and glyphs put on the graphics card, and picture files read, while the frame was built.
    int uploads = 0;
    int fileReads = 0;
};

} // namespace moru::host
