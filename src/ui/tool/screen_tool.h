/// The screen's reference points, in design units. They stay the same for the whole run.
#pragma once

#include "host/render/geometry.h"

namespace moru {

struct ScreenTool {
    double width;
    double height;

    double cx = width / 2;
    double cy = height / 2;
    double left = 0;
    double right = width;
    double bottom = 0;
    double top = height;

    host::Vec2 cp{cx, cy};
    host::Vec2 zerop{left, bottom};
    host::Vec2 lbp{left, bottom};
    host::Vec2 ltp{left, top};
    host::Vec2 rtp{right, top};
    host::Vec2 rbp{right, bottom};
    host::Vec2 tcp{cx, top};
    host::Vec2 bcp{cx, bottom};
    /// The centre of the battle board.
    host::Vec2 battlecp{cx, cy + 150};

    // Anchors: the centre, and the middle of each edge.
    static constexpr host::Vec2 apc{0.5, 0.5};
    static constexpr host::Vec2 apct{0.5, 1};
    static constexpr host::Vec2 apcb{0.5, 0};
    static constexpr host::Vec2 apcl{0, 0.5};
    static constexpr host::Vec2 apcr{1, 0.5};
};

ScreenTool gScreenTool();

} // namespace moru
