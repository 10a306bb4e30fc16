/// Draws the system's alerts and activity indicator over whichever scene is running, where a phone would draw its own.
#pragma once

#include "host/action/scheduler.h"
#include "host/device/system_alerts.h"
#include "host/node/node.h"

namespace moru {

class SystemAlertView {
public:
    explicit SystemAlertView(host::SystemAlerts& alerts);

private:
    void refresh();
    host::NodePtr makeAlert(const host::Alert& alert);
    void stayInFront();

    host::SystemAlerts& _alerts;
    host::NodePtr _shown;
    host::Timer _everyFrame;
    Subscription _changes;
};

} // namespace moru
