/// A rectangle that groups widgets, and can be filled, clip its children and take touches.
#pragma once

#include "host/node/scene.h"

namespace moru::host {

class Panel : public ColorLayer {
public:
    explicit Panel(Size size = {}) : ColorLayer(Color::transparent(), size) {}

    /// Whether the panel itself takes touches (at first it does not); its children are not affected.
    bool isTouchEnabled() const { return _listener != ListenerId{}; }
    void setTouchEnabled(bool enabled);
    /// Whether a touch that it takes is kept from the nodes beneath (at first it is).
    bool isSwallowTouches() const { return _swallows; }
    void setSwallowTouches(bool swallows);

protected:
    /// What the panel does with its touches: by default nothing but claim them.
    virtual TouchListener makeTouchListener() { return {}; }
    /// The listener is gone, and will not hear the end of a touch that it had claimed.
    virtual void onTouchDisabled() {}

private:
    ListenerId _listener{};
    bool _swallows = true;
};

} // namespace moru::host
