/// The device of a development machine.
#pragma once

#include "host/device/device.h"
#include "host/storage/key_value_store.h"

namespace moru::host {

class DesktopDevice final : public Device {
public:
    /// The device identifier is made up on first use and kept in the store.
    explicit DesktopDevice(KeyValueStore& keyValues) : _keyValues(keyValues) {}

    DevicePlatform platform() const override;
    std::string language() const override;
    std::string getOpenUDID() override;
    std::string VekGetAppVersion() const override;

private:
    bool launchBrowser(const std::string& url) override;

    KeyValueStore& _keyValues;
};

} // namespace moru::host
