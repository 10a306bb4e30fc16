/*
 * Checks what the client decides at start: whether the gate lets a version pass, whether patches
 * are fetched, kept or discarded, and which addresses and reports it builds. Most tests announce
 * or publish a release on the test site, or spoil a reply or stored file, then restart the client
 * and compare the outcome text, the requests and the folder on disk. State lasts from step to step
 * within a test, so loops that need a fresh installation delete the data folder first, and earlier
 * requests are taken away before new ones are counted.
 */
#include "boot/analytics.h"
#include "boot/screen_fit.h"
#include "boot/update_url_mgr.h"
#include "boot/version.h"
#include "support/special_file.h"
#include "tool/resources.h"
#include "update/update_fixture.h"

namespace moru::test {
namespace {

namespace fs = std::filesystem;
using host::DevicePlatform;
using Decisions = UpdateFixture;

// The sign tells which version is greater and the size tells which part decided, counted from 1.
TEST(Versions, CompareByNumberAndTellWhichDiffers)
{
    EXPECT_EQ(compareVersion("2.0.0", "1.9.9"), 1);
    // The first two parts are equal and 3 is less than 10 in the third, hence -3. Compared as
    // text, "3" would come after "10".
    EXPECT_EQ(compareVersion("1.2.3", "1.2.10"), -3);
    // A fourth part takes no part in the comparison, and 02 is the same number as 2.
    EXPECT_EQ(compareVersion("1.2.3.9", "1.02.3"), 0);
    // In turn: no parts, too few parts, a part that is no number, a number with a tail, and a
    // number too large for 32 bits.
    for (const char* text : {"", "1.2", "1.x.3", "1.2.3b", "1.2.99999999999"})
        EXPECT_THROW(parseVersion(text), DataError) << text;
}

TEST_F(Decisions, TheGate)
{
    // The gate wants equality, not merely a version that is new enough: 0.9.9 is stopped with the
    // same alert as 1.0.1. A gVerifyVersion of 1.0.0 lets the client through although 1.0.1 is
    // announced.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"1.0.0", "", "done"},
        {"1.0.0", R"("isMaintenance": true)", alert("T_03", "M_02")},
        {"1.0.1", "", alert("T_02", "M_03")},
        {"0.9.9", "", alert("T_02", "M_03")},
        {"1.0.1", R"("gVerifyVersion": "1.0.0")", "done"},
        {"1.0.0", R"("gVersion": null)", failure},
    };
    for (const auto& [version, more, expected] : cases) {
        site.announce(version, more);
        restart();
        client->flow.checkIsMaintenanceAndVersion(done());
        EXPECT_EQ(outcome(), expected) << version << more;
        // The continuation may run only when the gate passes, so an alert or a failure must leave
        // this false.
        EXPECT_EQ(client->isDone, expected == "done");
    }
}

TEST_F(Decisions, ABadConfigurationChangesNothing)
{
    // Nothing has been announced yet, so the site answers 404 for the configuration.
    EXPECT_EQ(restartAndUpdate(), alert("T_01", "NE_02", 404, "config.json?v=1700000000"));
    // All of these arrive with status 200, so only the content can fail: no JSON, JSON that is no
    // object, no gVersion, and a gVersion that is a number instead of a string.
    for (const char* body : {"<html>", "[]", R"({"updateURL": "x"})", R"({"updateURL": "x", "gVersion": 2})"}) {
        disturb("config.json", {.status = 200, .body = body});
        EXPECT_EQ(restartAndUpdate(), failure) << body;
        // An empty data folder shows that neither a version record nor an update folder was made
        // before the configuration was accepted.
        EXPECT_THAT(readTree(dir.path() / "data"), IsEmpty());
    }
}

TEST_F(Decisions, AConfigurationLargerThanOneCanBeIsAFailure)
{
    // The empty updateURL turns patching off, so an accepted configuration ends in "done" with no
    // release published.
    const std::string members = R"("gVersion": "1.0.0", "updateURL": "")";
    // The limit itself is still allowed: 262144 bytes pass, 262145 fail, and so do 8 MiB.
    const std::pair<std::size_t, std::string> cases[] = {
        {MAX_CONFIG_BYTES, "done"},
        {MAX_CONFIG_BYTES + 1, failure},
        {std::size_t{8} << 20U, failure},
    };
    for (const auto& [bytes, expected] : cases) {
        disturb("config.json", {.status = 200, .body = paddedJson(members, bytes)});
        EXPECT_EQ(restartAndUpdate(), expected) << bytes;
    }
    // The outcome is the same for a malformed body, so the log has to show that the size was the
    // reason.
    EXPECT_TRUE(log.contains("config.json?v=1700000000\tthe response is larger than the 262144 bytes allowed"));
}

TEST_F(Decisions, NothingIsFetchedWhenPatchingIsOff)
{
    // Either an empty updateURL or a gVerifyVersion equal to the client's version turns patching
    // off. In the first case the null gVersion does no harm, though the gate fails on it.
    for (const char* more : {R"("updateURL": "", "gVersion": null)", R"("gVerifyVersion": "1.0.0")"}) {
        site.announce("1.1.0", more);
        EXPECT_EQ(restartAndUpdate(), "done");
        // The one request is for the configuration itself.
        EXPECT_EQ(site.takeRequests().size(), 1U);
    }
    // Set by the last case of the loop, in which gVerifyVersion matched.
    EXPECT_EQ(settings().gPayServer, "verify");

    // Patching needs no update server, but the gate asks one whatever the address.
    settings().SERVER_CONFIG_URL = "";
    EXPECT_EQ(restartAndUpdate(), "done");
    EXPECT_THAT(site.takeRequests(), IsEmpty());
    client->flow.checkIsMaintenanceAndVersion(done());
    EXPECT_EQ(outcome(), alert("T_01", "NE_02", 3, "config.json?v=1700000000"));
    EXPECT_TRUE(log.contains("SERVER_CONFIG_URL is empty"));
}

TEST_F(Decisions, AnOldAppIsSentToItsStorePage)
{
    site.announce("1.1.0", R"("gMinAppVersion": "1.0.10", "appURL": "https://example.org/app")");
    EXPECT_EQ(restartAndUpdate(), alert("T_02", "M_01"));
    // The page opens and the client quits in reply to this answer.
    client->platform.alerts().answer(0);
    EXPECT_THAT(client->device.openedUrls, ElementsAre("https://example.org/app"));
    EXPECT_TRUE(client->hasQuit);
}

TEST_F(Decisions, ANewerPackageDiscardsThePatchesAndWhatWasRecordedOfThem)
{
    site.publish("1.9.9", {{"a", "A"}, {"lang/de-DE/strings.json", "{}"}});
    ASSERT_EQ(restartAndUpdate(), "done");
    // Planted by hand, since this release brings neither an extension archive nor a language
    // version. Both must go together with the files they describe.
    stored().setBool("HasDownloadExtendZip", true);
    stored().setString("de-DE_version", "7");

    setPackage(R"("version": "2.0.0")");
    // The site announces just what the package holds, so no patching follows and an empty folder
    // can only come from the discarding.
    site.announce("2.0.0");
    EXPECT_EQ(restartAndUpdate(), "done");
    EXPECT_THAT(readTree(root), IsEmpty());
    EXPECT_EQ(stored().getString("version"), "2.0.0");
    EXPECT_FALSE(stored().getBool("HasDownloadExtendZip"));
    EXPECT_EQ(stored().getString("de-DE_version"), "");
}

TEST_F(Decisions, AFolderThatItsRecordsNoLongerVouchForIsFetchedAnew)
{
    // The explicit length 6 keeps the NUL and the ".0" after it in the stored string. Without it
    // the string would end at the NUL, as "1.1".
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"the older layout", [&] { dir.write(root / "version.json", ""); }},
        {"a stored version that is none", [&] { stored().setString("version", std::string("1.1\0.0", 6)); }},
    };
    for (const auto& [what, damage] : cases) {
        SCOPED_TRACE(what);
        fs::remove_all(dir.path() / "data");
        site.publish("1.1.0", {{"a", "A"}});
        ASSERT_EQ(restartAndUpdate(), "done");
        // Drops the requests of the first update, so that the fetch of "a" below must belong to
        // the second.
        site.takeRequests();
        damage();

        EXPECT_EQ(restartAndUpdate(), "done");
        EXPECT_THAT(site.takeFetched("1.1.0"), ElementsAre("a"));
        EXPECT_EQ(patchedFiles(), (Files{{"a", "A"}}));
        EXPECT_EQ(stored().getString("version"), "1.1.0");
    }
}

TEST_F(Decisions, AnInstalledTableThatCannotBeReadIsNoTable)
{
    const auto table = root / "updateInfo.zip";
    // Opening a FIFO for reading normally blocks until a writer comes, so a client that simply
    // opened this one would hang instead of updating.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"no archive", [&] { dir.write(table, "<html>"); }},
        {"no table inside",
         [&] {
             dir.write(table, zipOf({{"t", "[1]"}}));
         }},
        {"a FIFO", [&] { plant(SpecialFile::Fifo, table); }},
    };
    for (const auto& [what, replace] : cases) {
        SCOPED_TRACE(what);
        fs::remove_all(dir.path() / "data");
        site.publish("1.1.0", {{"a", "A"}, {"b", "B"}});
        ASSERT_EQ(restartAndUpdate(), "done");
        fs::remove(table);
        replace();

        // Patched anew from the package's table, as the files of the folder can no longer be vouched for.
        site.publish("1.2.0", {{"a", "A2"}, {"b", "B"}});
        EXPECT_EQ(restartAndUpdate(), "done");
        // "b" is the same in both releases, so fetching it again shows that the old files were not
        // relied on.
        EXPECT_THAT(site.takeFetched("1.2.0"), ElementsAre("a", "b"));
        EXPECT_EQ(patchedFiles(), (Files{{"a", "A2"}, {"b", "B"}}));
        EXPECT_EQ(installedVersion(), "1.2.0");
    }

    // A folder in its place may hold what a player put there.
    fs::remove(table);
    // The table's path becomes a folder with a file in it. The update has to fail here, and must
    // delete neither that file nor the patched "b", which 1.3.0 no longer lists.
    dir.write(table / "mine", "kept");
    site.publish("1.3.0", {{"a", "A3"}});
    EXPECT_EQ(restartAndUpdate(), failure);
    EXPECT_EQ(resources::readFile(table / "mine"), "kept");
    EXPECT_EQ(resources::readFile(root / "b"), "B");
}

TEST_F(Decisions, ADevelopmentAreaComparesItsBranchWhateverTheVersion)
{
    settings().gArea = "dev";
    site.files().write("config/dev/internal/config.json",
                       T(R"({"gVersion": "1.0.0", "gBRANCH": "fix", "updateURL": "%s"})", site.url("/patch")));
    restartAndUpdate();
    // The announced 1.0.0 equals the client's version, which elsewhere means that there is nothing
    // to fetch, yet the table is asked for. The branch is added to the address after the HD
    // suffix: /patch, then _hd, then _fix.
    EXPECT_EQ(site.takeRequests().back().path, "/patch_hd_fix/1.0.0/updateInfo/cn/linux/updateInfo.zip");
}

TEST_F(Decisions, AReviewChannelPatchesFromItsOwnAddress)
{
    ServerConfig config{.gVersion = "2.0.0", .updateURL = "live_hd", .vupdateURL = "review"};
    config.enterReviewMode("pwosg_10024version_", "1.0.0");
    // Only the address is exchanged; the announced version stays.
    EXPECT_EQ(config.updateURL, "review");
    EXPECT_EQ(config.gVersion, "2.0.0");
}

TEST_F(Decisions, Addresses)
{
    using namespace update_url_mgr;
    UpdateContext& context = client->context;
    context.config = {.gVersion = "1.2.3", .updateURL = "u"};
    client->device.kind = DevicePlatform::Windows;
    settings().gCHANNEL_ID = "pwopp_20087version_";
    settings().SERVER_CONFIG_URL = "http://config.test/config";

    // Files under "sound/" get the voice language and the platform inserted after that folder,
    // while "sounds/" merely begins alike and is left as it is. The version query appears only
    // when a third argument is given.
    EXPECT_EQ(getRealURL(context.patchSite(), "sound/a.wav", "m"), "u/1.2.3/sound/kor/win32/a.wav?version=m");
    EXPECT_EQ(getRealURL(context.patchSite(), "sounds/a.wav"), "u/1.2.3/sounds/a.wav");
    const auto now = context.platform.device().time();
    EXPECT_EQ(getConfigURL(context.channelId(), now),
              "http://config.test/config/live/pwopp_20087version_/config.json?v=1700000000");
    settings().IS_HD_VERSION = true;
    // Scripts lie beside the configuration: the last part of SERVER_CONFIG_URL, "/config", gives
    // way to "/scripts_hd".
    EXPECT_EQ(getScriptURL("a", now), "http://config.test/scripts_hd/live/a?v=1700000000");
}

struct Analytics : UpdateFixture {
    /// The body that the collector gets for one event, or "".
    std::string send()
    {
        settings().TGA_URL = site.url("/collect");
        settings().TGA_APP_ID = "phone";
        settings().TGA_QQ_APP_ID = "hall";
        sendTGALog(client->context, "tested", {{"count", 3}});
        // Sending is asynchronous, so frames are run until no HTTP request is pending; only then
        // is the list of requests complete.
        EXPECT_TRUE(waitFor([&] { return client->platform.http().isIdle(); }, [&] { client->frame(); }));
        const auto requests = site.takeRequests();
        return requests.empty() ? "" : requests.front().body;
    }
};

TEST_F(Analytics, EachBuildReportsUnderItsOwnIdentity)
{
    const auto from = [](const char* appId, const char* account) {
        return StartsWith(T(R"(appid=%s&&data={"#account_id":"%s",)", appId, account));
    };
    // The device kind that the fixture starts with reports nothing.
    EXPECT_EQ(send(), "");

    client->device.kind = DevicePlatform::Android;
    EXPECT_THAT(send(), from("phone", "yeb_fourth_test_log_null_udid_android_1"));
    client->device.androidId = "";
    EXPECT_THAT(send(), from("phone", "yeb_fourth_test_log_null_udid_android_2"));
    client->device.kind = DevicePlatform::Ios;
    EXPECT_THAT(send(), from("phone", "test-udid"));
    // The device is still an iOS one: this build channel alone changes both the app id and the
    // account.
    client->context.shell.buildChannel = "vek_28111";
    EXPECT_THAT(send(), from("hall", "qq-player"));

    // The clock's 1700000000 is 22:13:20 UTC on 14 November 2023. Hours and minutes are left open,
    // and so is the last digit of the day, because local time may differ; the seconds stay 20.
    EXPECT_THAT(send(),
                testing::ContainsRegex(R"("#event_name":"tested","#ip":"10.0.0.7","#time":"2023-11-1. ..:..:20",)"
                                       R"("#type":"track","properties":."count":3,"sub_channel":"test-sub-)"));
    EXPECT_EQ(client->platform.alerts().current(), nullptr) << "the collector answered 404";
}

TEST(LandscapeFit, ChoosesSizeAndMode)
{
    using enum host::ResolutionPolicy;
    const LogCapture log;
    // Frames at least twice as wide as high get FixedHeight, as 800 by 400 does at exactly 2, and
    // narrower ones FixedWidth. Of these frames only 1024 by 768 gets a width other than 960.
    const std::tuple<host::Size, double, host::ResolutionPolicy> cases[] = {
        {{1024, 768}, 1024, FixedWidth}, {{1920, 1080}, 960, FixedWidth}, {{2400, 1080}, 960, FixedHeight},
        {{800, 400}, 960, FixedHeight},  {{480, 400}, 960, FixedWidth},   {{1000, 500}, 960, FixedHeight},
        {{900, 600}, 960, FixedWidth},
    };
    for (const auto& [frame, width, mode] : cases) {
        EXPECT_EQ(fitLandscape(frame).CONFIG_SCREEN_WIDTH, width) << frame.width;
        EXPECT_EQ(fitLandscape(frame).CONFIG_SCREEN_AUTOSCALE, mode) << frame.width;
    }
}

} // namespace
} // namespace moru::test
