/*
 * Plays a timed show that ends by itself. Opening starts the glow and the rocking and sets two
 * timers; the first bursts, runs the callback and closes, and the second closes as a fallback.
 */
#include "ui/main_scene/pop_layer/celebration_pop_layer.h"

#include "host/action/actions.h"
#include "ui/tool/csb_effect_manager.h"

namespace moru {
namespace {

constexpr double turnSeconds = 3;
constexpr double rockSeconds = 0.1;
// To either side of upright, so each swing after the first covers 24 degrees in rockSeconds.
constexpr double rockDegrees = 12;
constexpr double burstSeconds = 2;
// Has to stay above burstSeconds, or the pop-up would close before the burst and its callback.
constexpr double latestCloseSeconds = 2.5;

} // namespace

CelebrationPopLayer::CelebrationPopLayer(std::string csbPath, std::string_view rockingWidget)
    : BasePopLayer({.csbPath = std::move(csbPath), .isTouchOutSideClose = false}), _rocking(widget(rockingWidget))
{}

void CelebrationPopLayer::onOpened()
{
    auto& glow = _nodeBottom.addChild(csb_effect_manager().create("boxtx_1under", true));
    glow.runAction(host::repeatForever(host::rotateBy(turnSeconds, 360)));
    _rocking.runAction(host::repeatForever(
        host::sequence(host::rotateTo(rockSeconds, rockDegrees), host::rotateTo(rockSeconds, -rockDegrees))));

    gUITool::delayCallFunc(*this, burstSeconds, [this] { burst(); });
    // A callback that fails must not leave the player behind a pop-up that no tap closes.
    gUITool::delayCallFunc(*this, latestCloseSeconds, [this] { popDown(); });
}

void CelebrationPopLayer::burst()
{
    _nodeTop.addChild(csb_effect_manager().create("boxtx_1top"));
    // The callback is optional, and it runs before the pop-up begins to close.
    if (_onBurst)
        _onBurst();
    popDown();
}

} // namespace moru
