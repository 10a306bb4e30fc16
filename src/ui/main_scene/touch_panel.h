/// Lies under the pages and turns the touches that they let through into swipes.
#pragma once

#include "host/widget/panel.h"

namespace moru {

class MidPageView;

class TouchPanel final : public host::Panel {
public:
    TouchPanel(host::Size size, MidPageView& pageView);

private:
    host::TouchListener makeTouchListener() override;
    void onTouchDisabled() override;

    MidPageView& _pageView;
    double _touchTime = 0;
};

} // namespace moru
