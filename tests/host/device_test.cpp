#include "host/platform.h"
#include "support/log_capture.h"
#include "support/recording_device.h"
#include "support/temp_dir.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace moru::host {
namespace {

using testing::ElementsAre;

TEST(Device, OnlyWebAddressesReachTheBrowser)
{
    test::RecordingDevice device;
    // Only the last entry passes: another scheme, a bare option and an address with a space are
    // all dropped without reaching the device.
    for (const char* url : {"file:///etc/passwd", "--help", "", "https://a b", "https://example.org/app?id=1"})
        device.openURL(url);
    EXPECT_THAT(device.openedUrls, ElementsAre("https://example.org/app?id=1"));
}

TEST(Device, TheDesktopKeepsItsIdentifierPerDataFolder)
{
    const test::TempDir dir;
    const auto identifierIn = [&](const char* folder) {
        // Each call builds a Platform and destroys it on return, so an identifier that repeats
        // must come from the data folder, not from memory.
        return Platform(dir.path() / folder, nullptr, std::make_unique<SilentAudio>()).device().getOpenUDID();
    };
    EXPECT_EQ(identifierIn("one"), identifierIn("one"));
    EXPECT_NE(identifierIn("one"), identifierIn("two"));
    // No Platform is alive any more, so there is no instance to hand out.
    EXPECT_THROW(Platform::getInstance(), std::logic_error);
}

TEST(Device, APendingNotificationIsScheduledOnce)
{
    test::RecordingDevice device;
    NotificationMgr manager(device);
    manager.addNotification(1, "old", 10, 0);
    // The same id replaces the pending entry, so "old" is never scheduled.
    manager.addNotification(1, "new", 20, 0);
    manager.pushAllNotifications();
    manager.pushAllNotifications();

    // Stops the test on a wrong count, since the next line would index an empty list.
    ASSERT_EQ(device.notifications.size(), 1U);
    EXPECT_EQ(device.notifications[0].text, "new");
}

TEST(Device, AlertsWaitTheirTurn)
{
    const test::LogCapture log;
    SystemAlerts alerts;
    std::vector<std::size_t> answers;
    for (const char* title : {"first", "second"})
        alerts.showAlert({title, "", {"no", "yes"}, [&](std::size_t button) { answers.push_back(button); }});

    alerts.answer(1);
    EXPECT_EQ(alerts.current()->title, "second");
    alerts.answer(0);
    // Nothing is left to answer, so this call must do nothing and call no callback.
    alerts.answer(0);
    EXPECT_THAT(answers, ElementsAre(1, 0));
}

TEST(Audio, EverySoundLoadsAndAMissingOneIsLoggedOnce)
{
    // SDL's dummy driver needs no sound hardware.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const test::LogCapture log;
    const auto audio = openAudio();
    for (const char* music : {"normal", "battle", "co_battle"})
        audio->playMusic(T("sound/%s.mp3", music));
    for (const char* effect : {"btn", "hit1", "hit2", "hit3", "attack1", "attack2", "attack3", "ballborn", "no", "no"})
        audio->playEffect(T("sound/%s.wav", effect));

    // One line in all means that the other files loaded and that the second "no" was not logged
    // again.
    EXPECT_THAT(log.lines(), ElementsAre(testing::HasSubstr("sound/no.wav")));
}

TEST(Audio, WithoutADeviceVolumesAreStillKept)
{
    // No driver has this name, so opening fails, yet the object returned must still take calls.
    setenv("SDL_AUDIODRIVER", "none such", 1);
    const test::LogCapture log;
    const auto audio = openAudio();
    audio->playMusic("sound/normal.mp3");
    audio->setMusicVolume(0.25);

    EXPECT_EQ(audio->getMusicVolume(), 0.25);
    EXPECT_THAT(log.lines(), ElementsAre(testing::HasSubstr("silently")));
}

} // namespace
} // namespace moru::host
