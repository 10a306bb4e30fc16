/// Owns the host's services that have nothing to do with drawing: storage, HTTP, sound and the device.
#pragma once

#include "host/audio/audio.h"
#include "host/device/device.h"
#include "host/device/notification_mgr.h"
#include "host/device/system_alerts.h"
#include "host/net/http_client.h"
#include "host/storage/background_tasks.h"
#include "host/storage/key_value_store.h"

#include <filesystem>
#include <memory>

namespace moru::host {

/// The per-user folder that serves as the writable path unless the command line names another.
std::filesystem::path defaultWritablePath();

class Platform {
public:
    /// Creates the writable folder, or throws StorageError. The desktop's device and audio serve when none is given.
    explicit Platform(const std::filesystem::path& writablePath, std::unique_ptr<Device> device = nullptr,
                      std::unique_ptr<Audio> audio = nullptr);
    ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    /// The platform made last of those alive. Throws std::logic_error when there is none.
    static Platform& getInstance();

    /// Delivers finished requests and background work. Call it once a frame.
    void poll();

    const std::filesystem::path& getWritablePath() const { return _writablePath; }
    KeyValueStore& keyValues() { return _keyValues; }
    HttpClient& http() { return _http; }
    BackgroundTasks& tasks() { return _tasks; }
    Audio& audio() { return *_audio; }
    Device& device() { return *_device; }
    SystemAlerts& alerts() { return _alerts; }
    NotificationMgr& gNotificationMgr() { return _notifications; }

private:
    std::filesystem::path _writablePath;
    KeyValueStore _keyValues;
    std::unique_ptr<Device> _device;
    std::unique_ptr<Audio> _audio;
    NotificationMgr _notifications;
    SystemAlerts _alerts;
    HttpClient _http;
    BackgroundTasks _tasks;
};

} // namespace moru::host
