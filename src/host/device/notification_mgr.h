/// Collects local notifications while the game runs and hands them to the device when the player leaves.
#pragma once

#include "host/device/device.h"

#include <map>
#include <string>

namespace moru::host {

class NotificationMgr {
public:
    explicit NotificationMgr(Device& device) : _device(device) {}

    /// Replaces a pending notification of the same id. A repeat interval of 0 shows it once.
    void addNotification(int id, std::string text, int delaySeconds, int repeatSeconds);
    /// Schedules every pending notification.
    void pushAllNotifications();
    /// Withdraws every scheduled notification.
    void removeAllNotifications();

private:
    Device& _device;
    std::map<int, LocalNotification> _pending;
};

} // namespace moru::host
