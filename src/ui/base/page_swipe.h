/// How a page keeps the pages from turning while the player drags something across it.
#pragma once

#include "ui/base/base_scene.h"

namespace moru {

/// Supplied by the scene that holds the pages.
class PageSwipe {
public:
    virtual ~PageSwipe() = default;

    /// True stops all swiping, the swipe under way included; false allows it again.
    virtual void setPageViewTouchEnabled(bool locked) = 0;

    /// Null when the running scene has no pages.
    static PageSwipe* ofRunningScene() { return dynamic_cast<PageSwipe*>(BaseScene::curRunningScene()); }
};

} // namespace moru
