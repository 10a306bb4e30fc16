/// The system's modal alerts and its activity indicator. This is their state; a presenter draws it.
#pragma once

#include "tool/signal.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace moru::host {

struct Alert {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;
    /// Gets the position of the chosen button, from 0.
    std::function<void(std::size_t button)> onAnswer;
};

class SystemAlerts {
public:
    /// Alerts are shown one at a time, in order.
    void showAlert(Alert alert);
    /// The alert that waits for its answer, or null.
    const Alert* current() const { return _alerts.empty() ? nullptr : &_alerts.front(); }
    void answer(std::size_t button);

    void showActivityIndicator() { setBusy(true); }
    void hideActivityIndicator() { setBusy(false); }
    bool isActivityIndicatorShown() const { return _isBusy; }

    /// Fires when the current alert or the indicator changes.
    Signal<> changed;

private:
    void setBusy(bool isBusy);

    std::deque<Alert> _alerts;
    bool _isBusy = false;
};

} // namespace moru::host
