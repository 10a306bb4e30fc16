/// The home of the game between matches.
#pragma once

#include "ui/base/base_scene.h"
#include "ui/base/page_swipe.h"

namespace moru {

class MainUILayer;

/// Opens on the battle page, and leaves for the wait scene as soon as the server describes a match.
class MainScene final : public BaseScene, public PageSwipe {
public:
    /// Reads its pictures with the next frame, before they are first drawn.
    static void preloadPictures();

    void setPageViewTouchEnabled(bool locked) override;

private:
    void initLayer() override;
    void regEvent() override;
    void onEnter() override;
    void onEnterTransitionFinish() override;

    static void onBattle();

    MainUILayer* _uiLayer = nullptr;
};

} // namespace moru
