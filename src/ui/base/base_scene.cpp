/*
 * Sets a scene up in a fixed order, controls the application's touch switch, and shows toasts and
 * a debug button. Touch control goes by the director's current scene, whereas `gTellMe::show` goes
 * by its running scene, which differs during a transition. The console opener is one pointer
 * shared by all scenes and is handed to the button during creation, so it has to be set before
 * that.
 */
#include "ui/base/base_scene.h"

#include "host/action/actions.h"
#include "host/director/director.h"
#include "ui/tool/color_tool.h"
#include "ui/tool/font_tool.h"
#include "ui/tool/screen_tool.h"
#include "ui/tool/ui_tool.h"

namespace moru {
namespace {

constexpr double holdToHideSeconds = 5;

void (*openConsole)() = nullptr;

} // namespace

BaseScene* BaseScene::curRunningScene()
{
    // Null as well when the current scene is not a `BaseScene`.
    return dynamic_cast<BaseScene*>(host::director().getCurrentScene());
}

void BaseScene::setConsoleOpener(void (*open)())
{
    openConsole = open;
}

void BaseScene::onCreate()
{
    // Data comes first, so that `initLayer` can build from it. The pop and tip layers exist even
    // earlier, as member initialisers create them.
    initData();
    initLayer();
    initTipLayer();
    initDebugLayer();
}

void BaseScene::onEnter()
{
    // The scene before may have left in the middle of an animation that had switched input off.
    setTouchEnabled(true);
    Listening::onEnter();
}

void BaseScene::setTouchEnabled(bool enabled) const
{
    // A pop-up's animation may end after its scene was replaced; without this test it would switch
    // input on in the middle of the new scene's own animation.
    if (curRunningScene() == this)
        host::director().touches().setEnabled(enabled);
}

void BaseScene::performWithDelay(double seconds, Callback function)
{
    gUITool::delayCallFunc(*this, seconds, std::move(function));
}

void BaseScene::addPopLayer(const host::NodePtr& popUp)
{
    // All pop-ups share z-order 0, so the later one lies in front. `BasePopLayer::popUp` relies on
    // this when it raises one and returns it to 0.
    _popLayer.addChild(popUp, 0);
}

void BaseScene::addTellMe(std::string_view text)
{
    const ScreenTool screen = gScreenTool();
    auto& toast = _tipLayer.addChild(gFontTool::createDefaultTTFLabel(36));
    toast.setName("toast");
    toast.setDimensions({screen.width - 80, 220});
    toast.setAlignment(host::HAlign::Center, host::VAlign::Center);
    toast.setOverflow(host::Overflow::Ellipsis);
    toast.enableOutline(gColor::BLACK, 2);
    toast.setString(text);
    toast.setPosition(screen.cx, screen.cy + 300);
    // The toast rises for one second, fades for another and then removes itself, so no one has to
    // keep track of it.
    toast.runAction(host::sequence(host::moveBy(1, {0, 150}), host::fadeOut(1), host::removeSelf()));
}

void BaseScene::initDebugLayer()
{
    if (settings().DEBUG <= 1)
        return;
    // 9999 is above the tip layer's 400, so neither toasts nor pop-ups cover the button.
    auto& spBtn = addChild(host::make<host::Sprite>("sprite/img_tip.png"), 9999);
    spBtn.setName("spBtnDebug");
    spBtn.setPosition(spBtn.getContentSize().width / 2, gScreenTool().cy);

    // Holding the button for five seconds removes it from this scene; a scene created later gets
    // its own.
    const auto startCount = [this, &spBtn](const host::Touch&) {
        _debugButtonRemoval =
            gTimeTool::downCountCall(spBtn, holdToHideSeconds, [&spBtn] { spBtn.removeFromParent(); });
    };
    const auto stopCount = [this, &spBtn](const host::Touch&) { spBtn.stopAction(_debugButtonRemoval); };
    // Sliding off the button cancels the countdown, and sliding back does not resume it, as only
    // `startCount` begins one.
    const auto stopCountOutside = [stopCount](const host::Touch& touch, bool inside) {
        if (!inside)
            stopCount(touch);
    };
    gUITool::registerSpecialButton(spBtn, openConsole, {startCount, stopCountOutside, stopCount, stopCount},
                                   {.isSwallowTouch = false});
}

void gTellMe::show(std::string_view text)
{
    // During a transition the cast gives null and the text is dropped, not kept for later.
    if (auto* scene = dynamic_cast<BaseScene*>(host::director().getRunningScene()))
        scene->addTellMe(text);
}

} // namespace moru
