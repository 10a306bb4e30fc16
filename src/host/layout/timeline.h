/// The keyframes of a layout, and its named animations.
#pragma once

#include "host/node/action.h"

#include <string_view>

namespace moru::host {

struct FrameRange {
    int first = 0;
    int last = 0;
};

/// A cheap handle: `node->runAction(loadTimeline(path).play("default", loop))`.
class Timeline {
public:
    static constexpr double FRAME_SECONDS = 0.02;

    struct Data;
    explicit Timeline(std::shared_ptr<const Data> data) : _data(std::move(data)) {}

    /// Throws DataError when there is no animation of that name.
    FrameRange getAnimation(std::string_view name) const;

    /// An action for the root of the layout's tree. It begins by restarting the tree's particles; without `loop` it
    /// ends on the last frame after (last − first) × FRAME_SECONDS.
    Action play(std::string_view name, bool loop = false) const;

private:
    std::shared_ptr<const Data> _data;
};

} // namespace moru::host
