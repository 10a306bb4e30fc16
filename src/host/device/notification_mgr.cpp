/*
 * Keeps notifications by id until they are pushed to the device in ascending order of id.
 */
#include "host/device/notification_mgr.h"

#include <utility>

namespace moru::host {

void NotificationMgr::addNotification(int id, std::string text, int delaySeconds, int repeatSeconds)
{
    _pending[id] = {id, std::move(text), std::chrono::seconds(delaySeconds), std::chrono::seconds(repeatSeconds)};
}

void NotificationMgr::pushAllNotifications()
{
    // The exchange empties the map, so a second push does not schedule the same ones again.
    for (const auto& [id, notification] : std::exchange(_pending, {}))
        _device.scheduleNotification(notification);
}

void NotificationMgr::removeAllNotifications()
{
    // Notifications not yet pushed stay pending.
    _device.cancelNotifications();
}

} // namespace moru::host
