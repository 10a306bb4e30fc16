#include "support/recording_device.h"
#include "support/update/update_site.h"
#include "tool/json_view.h"
#include "tour/tour.h"

namespace moru::test {
namespace {

/// Puts the settings back, so that the rest of the tour runs without an update whatever happens in between.
struct KeptSettings {
    KeptSettings() = default;
    KeptSettings(const KeptSettings&) = delete;
    KeptSettings& operator=(const KeptSettings&) = delete;
    ~KeptSettings() { settings() = values; }

    Settings values = settings();
};

/// The hot update as a player sees it: the wait for the server, the progress, and the failure that ends the game.
TEST_P(Tour, Update)
{
    const KeptSettings kept;
    UpdateSite site;
    settings().read(JsonDocument("settings", site.clientSettings()).root());
    site.publish("1.1.0", {{"a", "A"}, {"b", "B"}, {"c", "C"}});
    site.setPolicy([](const WebServer::Request& request) {
        return request.path.ends_with("/c") ? WebServer::Reply{.status = 503} : WebServer::Reply{};
    });
    TempDir dir;
    auto device = std::make_unique<RecordingDevice>();
    device->kind = host::DevicePlatform::Linux;
    Client& client = startWith({.dataDir = dir.path() / "data", .device = std::move(device)});

    client.game().startup();
    client.waitFor("activityIndicator");
    shot("update_waiting");
    client.waitFor("alertTitle");
    client.run(Client::settleSeconds);
    shot("update_failed");
    client.tap("alertAccept");
    EXPECT_TRUE(client.game().isExit());
}

} // namespace
} // namespace moru::test
