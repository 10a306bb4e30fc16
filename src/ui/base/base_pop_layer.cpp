/*
 * Takes a modal pop-up from opening to closing. `popUp` either refreshes an open one of the same
 * name or puts this one on the running scene's pop layer, and `popDown` removes it. `_scene` is
 * set on opening and `_isClosing` on closing, and neither is set back, so an instance opens at
 * most once. Touch input is off during an animation, and the `finish` callbacks switch it on
 * again.
 */
#include "ui/base/base_pop_layer.h"

#include "tool/logger.h"
#include "ui/base/base_scene.h"
#include "ui/tool/color_tool.h"
#include "ui/tool/screen_tool.h"

#include <algorithm>

namespace moru {
namespace {

void logCount(int count)
{
    gLogger::info(T("cur pop layer num: %d", count));
}

} // namespace

// The base is initialised first and reads `csbPath` while `cfg` is still whole; only then is `cfg`
// moved from.
BasePopLayer::BasePopLayer(PopCfg cfg) : UINode(cfg.csbPath), _cfg(std::move(cfg))
{
    if (_cfg.uniqueName.empty())
        _cfg.uniqueName = _cfg.csbPath;
    setName(_cfg.uniqueName);
    viewNode().setPosition(_cfg.popPos.value_or(gScreenTool().cp));
    if (_cfg.hasBlackBg)
        setFill(gColor::BLACK.withAlpha(_cfg.blackOpacity));
}

int BasePopLayer::getCurPopLayerNum()
{
    // A pop-up whose closing animation is still running is counted too, as it leaves the layer
    // only at the end.
    const BaseScene* scene = BaseScene::curRunningScene();
    return scene ? static_cast<int>(scene->getPopLayer().getChildren().size()) : 0;
}

void BasePopLayer::onCreate()
{
    // The subclass hooks run first, so a flag they set through `setTouchOutSideClose` is in place
    // when the listeners are chosen.
    UINode::onCreate();
    initDefaultEvent();
}

void BasePopLayer::initDefaultEvent()
{
    if (auto* spbtnClose = widgets().find("spbtnClose"))
        gUITool::registerButton(*spbtnClose, [this] { closeIfAgreed(); });

    // Without this panel nothing tells inside from outside, so closing by an outside tap is
    // switched off.
    auto* rootPanel = widgets().find("rootPanel");
    if (rootPanel)
        rootPanel->addTouchListener({});
    else
        _cfg.isTouchOutSideClose = false;

    if (!_cfg.isTouchOutSideClose && !_cfg.hasBlackBg)
        return;
    // The flag is read at each tap, since `setTouchOutSideClose` can change it after creation.
    const auto onEnded = [this, rootPanel](const host::Touch& touch) {
        if (_cfg.isTouchOutSideClose && rootPanel && !gUITool::isTouchInNodeRect(*rootPanel, touch))
            closeIfAgreed();
    };
    addTouchListener({.onBegan = [](const host::Touch&) { return true; }, .onEnded = onEnded});
}

void BasePopLayer::closeIfAgreed()
{
    if (tryClose())
        popDown();
}

void BasePopLayer::onEnter()
{
    logCount(getCurPopLayerNum());
    UINode::onEnter();
}

void BasePopLayer::onExit()
{
    // Leaves this pop-up out whether or not the layer still lists it. The count is taken on its
    // own scene, because another may be current by now.
    const auto isOther = [this](const host::NodePtr& popUp) { return popUp.get() != this; };
    logCount(static_cast<int>(std::ranges::count_if(_scene->getPopLayer().getChildren(), isOther)));
    UINode::onExit();
}

void BasePopLayer::popUp(std::optional<bool> animate)
{
    BaseScene* scene = BaseScene::curRunningScene();
    // A second call on the same instance ends here, since `_scene` is already set.
    if (!scene || _scene)
        return;
    _cfg.hasPopAciton = animate.value_or(_cfg.hasPopAciton);

    for (const auto& child : scene->getPopLayer().getChildren()) {
        // The layer accepts any node, hence the cast. One that is closing does not match, so a
        // successor of the same name can open during its animation.
        const auto open = std::dynamic_pointer_cast<BasePopLayer>(child);
        if (open && !open->_isClosing && open->_cfg.uniqueName == _cfg.uniqueName) {
            // Up one and back puts it in front of the others, yet behind any that opens later.
            open->setLocalZOrder(1);
            open->setLocalZOrder(0);
            open->updateView();
            return;
        }
    }
    doPopUpAction(*scene);
}

void BasePopLayer::doPopUpAction(BaseScene& scene)
{
    // Set before the pop-up is added, because the enter and exit hooks and `popDown` may need it
    // from then on.
    _scene = &scene;
    scene.addPopLayer(shared_from_this());
    const auto finish = [this, &scene] {
        onOpened();
        scene.setTouchEnabled(true);
    };
    // A hook that ran while the pop-up was being added may have called `popDown` already; going on
    // would report a closing pop-up as opened.
    if (_isClosing)
        return;
    if (!_cfg.hasPopAciton)
        return finish();
    scene.setTouchEnabled(false);
    _opening = gUITool::popUp(animatedNode(), finish);
}

void BasePopLayer::popDown(std::optional<bool> animate)
{
    if (!isRunning() || _isClosing)
        return;
    // From here on a second `popDown` returns early.
    _isClosing = true;
    _cfg.hasPopAciton = animate.value_or(_cfg.hasPopAciton);
    // An opening animation still under way would work on the same node as the closing one.
    animatedNode().stopAction(_opening);
    doPopDownAction(*_scene);
}

void BasePopLayer::doPopDownAction(BaseScene& scene)
{
    // `onClosed` runs while the pop-up is still on its layer. The scene is captured separately, so
    // the last step does not need the pop-up, which its removal may have released.
    const auto finish = [this, &scene] {
        onClosed();
        removeFromParent();
        scene.setTouchEnabled(true);
    };
    if (!_cfg.hasPopAciton)
        return finish();
    scene.setTouchEnabled(false);
    gUITool::popDown(animatedNode(), finish);
}

} // namespace moru
