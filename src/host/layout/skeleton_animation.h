/// A figure of pictures on jointed bones, moved by keyframes: the emoji.
#pragma once

#include "host/layout/timeline.h"
#include "host/node/node.h"

namespace moru::host {

/// It has no size; the figure stands around its origin.
class SkeletonAnimation : public Node {
public:
    /// A missing or damaged file is logged, and the node shows nothing.
    SkeletonAnimation(std::string_view skeletonPath, std::string_view atlasPath, double scale = 1);

    /// Replaces the animation playing. Stopping the node's own actions does not affect it.
    void setAnimation(std::string_view name, bool loop);

private:
    NodePtr _bones;
    std::optional<Timeline> _timeline;
};

} // namespace moru::host
