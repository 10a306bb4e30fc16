/// The base of every modal pop-up: a layout over a backdrop, open at most once per layout.
#pragma once

#include "host/node/scene.h"
#include "ui/base/base_ui_event_node.h"

#include <optional>

namespace moru {

class BaseScene;

struct PopCfg {
    std::string csbPath;
    /// Pop-ups of one name are unique; `csbPath` when empty.
    std::string uniqueName{};
    /// Where the layout goes; the centre of the screen when absent.
    std::optional<host::Vec2> popPos{};
    bool hasBlackBg = true;
    int blackOpacity = 155;
    /// Opens and closes with an animation, during which all input is off.
    bool hasPopAciton = true;
    /// A tap outside "rootPanel" closes it.
    bool isTouchOutSideClose = true;
};

/// The layout may carry a "rootPanel" and a "spbtnClose". Pop-ups belong to their scene and end with it.
class BasePopLayer : public UINode<host::ColorLayer> {
public:
    /// How many pop-ups the running scene shows.
    static int getCurPopLayerNum();

    /// Shows it on the running scene. When one of its name is open, that one is refreshed and raised instead.
    /// A flag replaces `hasPopAciton`.
    void popUp(std::optional<bool> animate = {});
    /// Does nothing when it is not open or is closing already.
    void popDown(std::optional<bool> animate = {});

    bool isClosing() const { return _isClosing; }

protected:
    explicit BasePopLayer(PopCfg cfg);

    /// Asked before the close button or a tap outside closes it.
    virtual bool tryClose() { return true; }
    /// Runs on the open pop-up when another of its name is popped up.
    virtual void updateView() {}
    virtual void onOpened() {}
    virtual void onClosed() {}
    /// What the opening and closing animations scale.
    virtual host::Node& animatedNode() { return viewNode(); }

    host::Node& viewNode() const { return widgets().root(); }
    void setTouchOutSideClose(bool closes) { _cfg.isTouchOutSideClose = closes; }

    void onCreate() override;
    void onEnter() override;
    void onExit() override;

private:
    void initDefaultEvent();
    void doPopUpAction(BaseScene& scene);
    void doPopDownAction(BaseScene& scene);
    void closeIfAgreed();

    PopCfg _cfg;
    BaseScene* _scene = nullptr;
    host::ActionId _opening{};
    bool _isClosing = false;
};

/// Makes a pop-up and pops it up: the body of most `open` functions.
template <std::derived_from<BasePopLayer> PopUp, class... Args>
void openPopUp(Args&&... args)
{
    host::make<PopUp>(std::forward<Args>(args)...)->popUp();
}

} // namespace moru
