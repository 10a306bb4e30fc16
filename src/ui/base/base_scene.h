/// The base of every scene: its stack of layers, the switch for all input, toasts and the developer-console button.
#pragma once

#include "host/node/scene.h"
#include "ui/base/listening.h"
#include "ui/tool/tweens.h"

namespace moru {

/// The z-orders of a scene's layers.
enum class LAYER_TYPE { BG = 0, MAP = 50, UI = 200, POP = 300, TIP = 400 };

class BaseScene : public Listening<host::Scene> {
public:
    /// The scene that entered last, even while it is still fading in; null before the first.
    static BaseScene* curRunningScene();

    /// What the developer-console button opens.
    static void setConsoleOpener(void (*open)());

    /// Switches all touch input of the application. A scene that has been replaced has no say any more.
    void setTouchEnabled(bool enabled) const;
    /// Dropped if the scene leaves first.
    void performWithDelay(double seconds, Callback function);
    void addTellMe(std::string_view text);

    void addPopLayer(const host::NodePtr& popUp);
    host::Node& getPopLayer() const { return _popLayer; }
    host::Node& getTipLayer() const { return _tipLayer; }

protected:
    virtual void initData() {}
    /// The place to call `createLayer`.
    virtual void initLayer() {}
    virtual void initTipLayer() {}

    template <std::derived_from<host::Layer> L = host::Layer, class... Args>
    L& createLayer(LAYER_TYPE type, Args&&... args)
    {
        return addChild(host::make<L>(std::forward<Args>(args)...), static_cast<int>(type));
    }

    void onCreate() override;
    void onEnter() override;

private:
    void initDebugLayer();

    host::Node& _popLayer = createLayer(LAYER_TYPE::POP);
    host::Node& _tipLayer = createLayer(LAYER_TYPE::TIP);
    host::ActionId _debugButtonRemoval{};
};

namespace gTellMe {

/// Shows a toast on the running scene; during a transition, nothing.
void show(std::string_view text);

} // namespace gTellMe
} // namespace moru
