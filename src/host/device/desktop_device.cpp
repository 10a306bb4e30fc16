/*
 * Answers the questions about the device from SDL, the key-value store and a version fixed at
 * build time. The identifier is the answer that has to be remembered, so it is looked up in the
 * store before a new one is made.
 */
#include "host/device/desktop_device.h"

#include "host/storage/md5.h"

#include <SDL.h>

#include <memory>
#include <random>

namespace moru::host {

DevicePlatform DesktopDevice::platform() const
{
    const std::string_view name = SDL_GetPlatform();
    if (name == "Windows")
        return DevicePlatform::Windows;
    // Any other name counts as Linux.
    return name == "Mac OS X" ? DevicePlatform::Mac : DevicePlatform::Linux;
}

std::string DesktopDevice::language() const
{
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locale(SDL_GetPreferredLocales(), &SDL_free);
    // SDL ends its list with an entry that has no language, so the first entry may already be the
    // end.
    if (!locale || locale->language == nullptr)
        return {};
    const std::string language = locale->language;
    return locale->country != nullptr ? language + "-" + locale->country : language;
}

std::string DesktopDevice::getOpenUDID()
{
    // Another key would give existing installations a new identifier.
    constexpr std::string_view KEY = "openUDID";
    auto identifier = _keyValues.getString(KEY);
    if (identifier.empty()) {
        std::random_device random;
        for (int word = 0; word < 4; ++word)
            identifier += std::to_string(random());
        identifier = md5(identifier);
        _keyValues.setString(KEY, identifier);
    }
    return identifier;
}

std::string DesktopDevice::VekGetAppVersion() const
{
    return MORU_APP_VERSION;
}

// Device::openURL calls this after checking the address. SDL reports success as 0.
bool DesktopDevice::launchBrowser(const std::string& url)
{
    // SDL hands the address to the browser as one argument; no shell reads it.
    return SDL_OpenURL(url.c_str()) == 0;
}

} // namespace moru::host
