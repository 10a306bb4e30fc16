/// The short loading screen between the login and the main scene.
#pragma once

#include "ui/base/base_scene.h"

namespace moru {

class PreScene final : public BaseScene {
private:
    void initLayer() override;
    void onEnter() override;

    static void goMainScene();
};

/// The title picture with its drifting lights, which the login scene shows too.
void addTitleBackground(host::Node& layer);

/// The word that every loading screen shows near its bottom.
void addLoadingLabel(host::Node& layer);

} // namespace moru
