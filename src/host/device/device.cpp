/*
 * Supplies the parts of a device that need no subclass: platform names, clocks and the check that
 * an address must pass before a subclass launches the browser.
 */
#include "host/device/device.h"

#include <algorithm>
#include <ctime>

namespace moru::host {

std::string_view platformName(DevicePlatform platform)
{
    // Has no default label, so compilers can warn about an enumerator without a case.
    switch (platform) {
    case DevicePlatform::Linux:
        return "linux";
    case DevicePlatform::Mac:
        return "mac";
    case DevicePlatform::Windows:
        return "windows";
    case DevicePlatform::Android:
        return "android";
    case DevicePlatform::Ios:
        return "ios";
    }
    return {};
}

std::int64_t Device::time() const
{
    return std::time(nullptr);
}

std::int64_t Device::milliseconds() const
{
    return std::chrono::steady_clock::now().time_since_epoch() / std::chrono::milliseconds(1);
}

double Device::processorTime() const
{
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

bool Device::openURL(const std::string& url)
{
    const bool isWebAddress = url.starts_with("http://") || url.starts_with("https://");
    // The launch comes last, so it happens only when both checks pass. As unsigned values the
    // bytes of non-ASCII UTF-8 letters exceed a space; spaces, tabs and line breaks do not and are
    // refused.
    return isWebAddress && std::ranges::all_of(url, [](unsigned char c) { return c > ' '; }) && launchBrowser(url);
}

} // namespace moru::host
