/*
 * Sets up the host's services around one writable folder and keeps a list of the living platforms,
 * from which `getInstance` picks the newest. `poll` hands the frame's turn to HTTP first and then
 * to the background tasks.
 */
#include "host/platform.h"

#include "host/device/desktop_device.h"
#include "host/storage/files.h"

#include <cstdlib>
#include <vector>

namespace moru::host {
namespace {

std::vector<Platform*>& livePlatforms()
{
    static std::vector<Platform*> platforms;
    return platforms;
}

std::filesystem::path createFolder(const std::filesystem::path& folder)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        throw StorageError(folder, error.message());
    return std::filesystem::absolute(folder);
}

std::filesystem::path environmentPath(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

} // namespace

std::filesystem::path defaultWritablePath()
{
    const auto dataHome = environmentPath("XDG_DATA_HOME");
    // An unset or relative XDG_DATA_HOME is passed over. With HOME at /home/player the result is
    // /home/player/.local/share/moru.
    return (dataHome.is_absolute() ? dataHome : environmentPath("HOME") / ".local/share") / "moru";
}

// The order of the members matters: the folder must exist before the store is given a file in it,
// and the desktop device and the notifications are built on members made before them.
Platform::Platform(const std::filesystem::path& writablePath, std::unique_ptr<Device> device,
                   std::unique_ptr<Audio> audio)
    : _writablePath(createFolder(writablePath)), _keyValues(_writablePath / "key_values.json"),
      _device(device ? std::move(device) : std::make_unique<DesktopDevice>(_keyValues)),
      _audio(audio ? std::move(audio) : openAudio()), _notifications(*_device)
{
    // Comes last, so a constructor that throws leaves no dangling entry.
    livePlatforms().push_back(this);
}

Platform::~Platform()
{
    // Erasing by value lets platforms be destroyed in any order.
    std::erase(livePlatforms(), this);
}

Platform& Platform::getInstance()
{
    if (livePlatforms().empty())
        throw std::logic_error("there is no host::Platform");
    return *livePlatforms().back();
}

void Platform::poll()
{
    _http.poll();
    _tasks.poll();
}

} // namespace moru::host
