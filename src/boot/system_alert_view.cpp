/*
 * Mirrors the state of the system alerts as one node. Each change signal rebuilds that node from
 * scratch, and a timer then keeps it attached to the current scene, so it survives a change of
 * scene. Button presses go back to the alerts as an index.
 */
#include "boot/system_alert_view.h"

#include "host/director/director.h"
#include "host/layout/layout.h"
#include "ui/tool/screen_tool.h"
#include "ui/tool/ui_tool.h"

#include <limits>

namespace moru {
namespace {

constexpr std::string_view ALERT_LAYOUT = "csb/boot/system_alert.csb";
constexpr std::string_view INDICATOR_LAYOUT = "csb/boot/activity_indicator.csb";
constexpr host::Color BACKDROP{0, 0, 0, 160};

host::NodePtr loadCentred(std::string_view layout)
{
    auto root = host::loadLayout(layout);
    root->setPosition(gScreenTool().cp);
    return root;
}

host::NodePtr makeIndicator()
{
    auto indicator = loadCentred(INDICATOR_LAYOUT);
    indicator->runAction(host::loadTimeline(INDICATOR_LAYOUT).play("default", true));
    return indicator;
}

} // namespace

SystemAlertView::SystemAlertView(host::SystemAlerts& alerts)
    : _alerts(alerts), _changes(alerts.changed.connect([this] { refresh(); }))
{}

void SystemAlertView::refresh()
{
    if (_shown)
        _shown->removeFromParent();
    // The timer's callback uses the shown node without a null check, so it is stopped before the
    // node is replaced and restarted only if there is one.
    _everyFrame.stop();

    // An alert takes precedence over the activity indicator, which is drawn only while no alert is
    // waiting.
    if (const host::Alert* alert = _alerts.current())
        _shown = makeAlert(*alert);
    else
        _shown = _alerts.isActivityIndicatorShown() ? makeIndicator() : nullptr;
    if (_shown)
        _everyFrame = host::director().scheduler().every(0, [this] { stayInFront(); });
}

/// The last button accepts; of two, the first declines.
host::NodePtr SystemAlertView::makeAlert(const host::Alert& alert)
{
    auto backdrop = host::make<host::ColorLayer>(BACKDROP);
    backdrop->addTouchListener({});
    const Widgets widgets(backdrop->addChild(loadCentred(ALERT_LAYOUT)), std::string(ALERT_LAYOUT));
    widgets.get<host::Label>("alertTitle").setString(alert.title);
    widgets.get<host::Label>("alertMessage").setString(alert.message);

    const auto bind = [&](const std::string& name, std::size_t button) {
        widgets.get<host::Label>(name + "Caption").setString(alert.buttons.at(button));
        gUITool::registerButton(widgets.get(name), [this, button] { _alerts.answer(button); });
    };
    // With two buttons, accept answers 1 and decline 0; with one, accept answers 0 and decline is
    // hidden. The list must not be empty: the index would wrap around and at() would throw.
    bind("alertAccept", alert.buttons.size() - 1);
    if (alert.buttons.size() > 1) {
        bind("alertDecline", 0);
    } else {
        widgets.get("alertDecline").setVisible(false);
        widgets.get("alertAccept").setPositionX(0);
    }
    return backdrop;
}

void SystemAlertView::stayInFront()
{
    host::Scene* scene = host::director().getCurrentScene();
    // Does nothing while the node already hangs in the running scene. The highest possible order
    // puts it above the scene's other children.
    if (scene && _shown->getParent() != scene)
        scene->addChild(_shown, std::numeric_limits<int>::max());
}

} // namespace moru
