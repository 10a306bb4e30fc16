/// Frame-by-frame animations of a sprite, and the cache that keeps them by name.
#pragma once

#include "host/node/action.h"
#include "host/render/picture.h"

#include <map>
#include <vector>

namespace moru::host {

struct Animation {
    std::vector<Picture> frames;
    double secondsPerFrame = 0.1;
    /// Whether the sprite gets its earlier picture back at the end.
    bool restoresPicture = true;

    double duration() const { return secondsPerFrame * static_cast<double>(frames.size()); }
};

using AnimationPtr = std::shared_ptr<const Animation>;

/// Plays the frames once. On a node that is no sprite it only takes the time.
Action animate(AnimationPtr animation);

class AnimationCache {
public:
    /// Null when nothing is kept under the name.
    AnimationPtr find(std::string_view name) const;
    AnimationPtr add(std::string name, Animation animation);

private:
    std::map<std::string, AnimationPtr, std::less<>> _animations;
};

} // namespace moru::host
