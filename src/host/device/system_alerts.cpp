/*
 * Queues alerts and signals when the front one or the busy state changes.
 */
#include "host/device/system_alerts.h"

#include "tool/logger.h"

#include <utility>

namespace moru::host {

void SystemAlerts::showAlert(Alert alert)
{
    gLogger::warn("alert:", alert.title, alert.message);
    _alerts.push_back(std::move(alert));
    // Behind another alert the new one is not yet current, so nothing changes.
    if (_alerts.size() == 1)
        changed.emit();
}

void SystemAlerts::answer(std::size_t button)
{
    if (_alerts.empty())
        return;
    // Taken out and popped before the call, so the callback can show or answer further alerts.
    const auto onAnswer = std::move(_alerts.front().onAnswer);
    _alerts.pop_front();
    changed.emit();
    if (onAnswer)
        onAnswer(button);
}

void SystemAlerts::setBusy(bool isBusy)
{
    if (std::exchange(_isBusy, isBusy) != isBusy)
        changed.emit();
}

} // namespace moru::host
