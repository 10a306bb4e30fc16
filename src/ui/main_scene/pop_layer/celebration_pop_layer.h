/// The two seconds of suspense that opening a box and upgrading a card share: a glow turns, something rocks and bursts.
#pragma once

#include "ui/base/base_pop_layer.h"

namespace moru {

/// It closes itself and takes no taps. Its layout has a "nodeBottom" for the glow and a "nodeTop" for the burst.
class CelebrationPopLayer : public BasePopLayer {
public:
    /// Runs once, at the burst.
    void setCallBack(Callback callback) { _onBurst = std::move(callback); }

protected:
    CelebrationPopLayer(std::string csbPath, std::string_view rockingWidget);

    void onOpened() override;

private:
    void burst();

    host::Node& _rocking;
    host::Node& _nodeTop = widget("nodeTop");
    host::Node& _nodeBottom = widget("nodeBottom");
    Callback _onBurst;
};

} // namespace moru
