/*
 * Starts the whole game against a local site and follows the boot scene to the login, to an alert
 * or to a quit. Tests lay out the installed folder and the site first, then start the app and step
 * its frames until a condition holds. The boot deals with a script list, an extension archive and
 * a patch table, which may name the same files, so several tests check their order and which copy
 * stays. Others time the frames while long lists or large files are worked on, to show that this
 * happens off the main thread.
 */
#include "boot/boot_scene.h"
#include "data/cfg_screen.h"
#include "host/storage/key_value_store.h"
#include "host/storage/md5.h"
#include "scene/login_scene.h"
#include "support/client/client.h"
#include "support/long_paths.h"
#include "support/module/fake_server.h"
#include "support/open_watch.h"
#include "support/work_done.h"
#include "tool/resources.h"
#include "ui/base/common_message_pop_layer.h"
#include "update/update_fixture.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace moru::test {
namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;

// Replaces the first occurrence alone. The original text must be present: if it is not, find()
// returns npos and replace() throws std::out_of_range, so a changed resource fails the test
// instead of being published unpatched.
std::string packagedWith(const std::string& path, std::string_view original, std::string_view replacement)
{
    auto content = resources::read(path).value();
    return content.replace(content.find(original), original.size(), replacement);
}

struct Booting : UpdateFixture {
    // Drops the client that the base fixture made, so that app is the one behind the global
    // platform and director.
    Booting() { client.reset(); }

    Client& start(host::DevicePlatform platform = host::DevicePlatform::Linux)
    {
        auto device = std::make_unique<RecordingDevice>();
        // Has to be set before the device is moved into the options, as the pointer is empty
        // afterwards.
        device->kind = platform;
        app.emplace(GameOptions{
            .dataDir = dir.path() / "data", .device = std::move(device), .createSocket = peer.socketFactory()});
        app->game().startup();
        return *app;
    }

    bool reachesLogin()
    {
        return app->waitUntil([this] { return app->isShowing<LoginScene>(); });
    }

    /// Names one installed file in the script list, as often as asked.
    void listScript(const fs::path& file, const std::string& md5, int times)
    {
        auto list = nlohmann::json::array();
        // The same entry is repeated, with its url relative to the installed folder, so one file
        // can be listed many times over.
        for (int entry = 0; entry < times; ++entry)
            list.push_back({{"url", file.lexically_relative(root)}, {"md5", md5}});
        site.files().write("scripts/live/update_scripts.json", list.dump());
        site.announce("1.0.0");
    }

    /// An installed script that takes seconds to read, and no room on the disk: it is all one hole.
    void listHugeScript(const std::string& served)
    {
        fs::create_directories(hugeScript.parent_path());
        std::ofstream{hugeScript}.close();
        fs::resize_file(hugeScript, HUGE_SCRIPT_BYTES);
        site.files().write("scripts/live/scripts/huge.bin", served);
        // The md5 is that of the served text, not of the hole, and the list gives no size. The
        // mismatch therefore shows only after all of the file has been read, which keeps the check
        // busy for long.
        listScript(hugeScript, host::md5(served), 1);
    }

    /// Steps until the script list has been fetched and handed over.
    void waitForTheScriptList()
    {
        // Has to outlast one call: takeRequests() empties the record, so the request is seen once,
        // perhaps while its answer is still on the way. Requests taken here are also gone for
        // later checks, which then see just what follows the list.
        bool isFetched = false;
        const auto isHandedOver = [&] {
            for (const auto& request : site.takeRequests())
                isFetched |= request.path == "/scripts/live/update_scripts.json";
            return isFetched && host::Platform::getInstance().http().isIdle();
        };
        EXPECT_TRUE(waitFor(isHandedOver, [this] { step(); }));
    }

    /// Boots, drawing every frame, until the general failure alert shows. The first frame, which builds the scene, is
    /// not among those timed.
    void bootUntilTheAlert()
    {
        start().drawEveryFrame();
        app->step();
        const host::SystemAlerts& alerts = host::Platform::getInstance().alerts();
        EXPECT_TRUE(waitFor([&] { return alerts.current() != nullptr; }, [this] { step(); }));
        // The wait may have ended without an alert; the fallback text then makes the comparison
        // fail without following a null pointer.
        EXPECT_EQ(alerts.current() ? alerts.current()->message : "none", sys_strings("T_01"));
    }

    void step()
    {
        // Frames stepped here are the ones measured. A test that calls the app's own step() leaves
        // that frame out.
        frames.step([this] { app->step(); });
    }

    /// Far more than a frame of the boot takes of the main thread, and far less than reading or checking a long list
    /// there would.
    void expectNoFrameHeld() const
    {
        EXPECT_LT(frames.get(), milliseconds(150)) << "the longest frame took " << cpuText(frames.get());
    }

    static constexpr std::uintmax_t HUGE_SCRIPT_BYTES = std::uintmax_t{1} << 30U;
    const fs::path hugeScript = root / "scripts/huge.bin";
    // Declared before app and so destroyed after it, because the client's sockets come from this
    // server's factory.
    FakeServer peer;
    std::optional<Client> app;
    LongestFrame frames;
};

TEST_F(Booting, AScriptListThatNamesOneLargeFileOftenReadsItOnce)
{
    const std::string large(std::size_t{64} << 20U, 'm');
    const auto file = dir.write(root / "scripts/large.bin", large);
    // The md5 is right, so nothing has to be fetched. Read anew for each of the 300 entries, the
    // 64 MiB would add up to almost 19 GiB.
    listScript(file, host::md5(large), 300);

    // Set up after the file was written, so that it counts the opens of the boot alone.
    OpenWatch reads(file);
    start();
    ASSERT_TRUE(reachesLogin());
    EXPECT_EQ(reads.opens(), 1);
    EXPECT_FALSE(fs::exists(root / "scripts/large.bin.partial"));
}

TEST_F(Booting, AnAppUpgradeKeepsWhatTheScriptListBrings)
{
    // A stored version older than the package makes this start an upgrade, which discards the
    // installed folder.
    host::KeyValueStore(dir.path() / "data/key_values.json").setString("version", "0.9.0");
    dir.write(root / "old.txt", "patched for the older app");
    site.files().write("scripts/live/s/a.txt", "listed");
    listScript(root / "s/a.txt", host::md5("listed"), 1);

    start();
    ASSERT_TRUE(reachesLogin());
    EXPECT_EQ(readTree(root), (Files{{"s/a.txt", "listed"}}));
}

TEST_F(Booting, ARecordOfItsOwnThatCannotBeUnderstoodHoldsNoStart)
{
    const auto progressLine = [&](const std::string& path) {
        // The md5 is the right one for the published file, so the path is the only thing wrong
        // with the line.
        dir.write(root / "update_progress.txt", path + ':' + host::md5("HELLO") + '\n');
    };
    // Left by a damaged disk or an older build; no server can write them.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"a progress line with a NUL", [&] { progressLine(std::string("audit/hello.txt\0junk", 20)); }},
        {"a progress line that climbs out", [&] { progressLine("../../../x"); }},
        {"a stored version with a NUL",
         [&] { dir.write(dir.path() / "data/key_values.json", R"({"version": "1.1\u0000.0"})"); }},
    };
    site.publish("1.2.0", {{"audit/hello.txt", "HELLO"}});
    for (const auto& [what, damage] : cases) {
        SCOPED_TRACE(what);
        // The app has to go before its data folder is removed, and the damage follows the removal,
        // or it would be deleted too.
        app.reset();
        fs::remove_all(dir.path() / "data");
        damage();

        start();
        ASSERT_TRUE(reachesLogin());
        EXPECT_EQ(resources::readFile(root / "audit/hello.txt"), "HELLO");
    }
}

TEST_F(Booting, ReadsTheInstalledTableOnceAStart)
{
    site.publish("1.1.0", {{"a", "A"}});
    start();
    ASSERT_TRUE(reachesLogin());
    // Ends the first start, so that the watch below counts the second one alone.
    app.reset();

    // The package is checked before the script list and again by the update, and the plan compares the table.
    site.publish("1.2.0", {{"a", "A2"}});
    OpenWatch watch(root / "updateInfo.zip");
    start();
    ASSERT_TRUE(reachesLogin());
    EXPECT_EQ(watch.opens(), 1);
    EXPECT_EQ(resources::readFile(root / "a"), "A2");
}

TEST_F(Booting, AFolderThatCannotBeCheckedEndsTheBootBeforeTheScriptList)
{
    listScript(root / "s/a.txt", host::md5("listed"), 1);
    fs::create_directories(dir.path() / "elsewhere");
    // The installed folder itself is now a link to another place. The boot has to stop there,
    // before anything is fetched or written through it.
    fs::create_directory_symlink(dir.path() / "elsewhere", root);

    start().waitFor("alertTitle");
    EXPECT_EQ(app->text("alertMessage"), sys_strings("T_01"));
    EXPECT_THAT(site.takeRequests(), IsEmpty());
}

TEST_F(Booting, KeepsDrawingWhileItChecksTheScriptsAndQuitsAtOnce)
{
    listHugeScript("new");
    // Taken after the setup, which may have read files of its own, so that the difference covers
    // the boot alone.
    const auto readBefore = bytesRead();
    start().drawEveryFrame();
    // Untimed: it builds the scene.
    app->step();
    waitForTheScriptList();
    // These frames run while the huge file is being read. Were it read on the main thread, one of
    // them would last as long as the whole check.
    for (int frame = 0; frame < 30; ++frame)
        step();

    expectNoFrameHeld();
    ASSERT_TRUE(app->isShowing<BootScene>());
    ASSERT_THAT(site.takeRequests(), IsEmpty()) << "the check is still under way";

    // Quits in the middle of the check; destroying the app must abandon the reading rather than
    // wait for its end.
    host::director().quit();
    app.reset();
    // Reading all of it would have been the check's end.
    EXPECT_LT(bytesRead() - readBefore, HUGE_SCRIPT_BYTES) << "the quit waited for the check";
}

TEST_F(Booting, AHugeScriptListOfEmptyEntriesEndsInTheAlertAtItsFirstEntryAndFramesGoOn)
{
    std::string list = "[{}";
    // Makes 200,000 entries in about 600 kB. All of them lack a url, so going on after the first
    // would log as many errors.
    for (int entry = 1; entry < 200'000; ++entry)
        list += ",{}";
    site.files().write("scripts/live/update_scripts.json", list + "]");
    site.announce("1.0.0");

    bootUntilTheAlert();
    expectNoFrameHeld();
    EXPECT_TRUE(log.contains(R"(row 1: "url": missing)"));
    EXPECT_FALSE(log.contains("row 2:"));
}

/// Lists of 8 MiB, as long as a response may be, in the shapes that take longest to read.
std::string longestList(std::string_view entry)
{
    std::string list = "[";
    // Two bytes are set aside for the brackets, and each entry takes one more for its separator.
    // For "{}" that gives 8,388,606 / 3 = 2,796,202 entries and a list of 8,388,607 bytes, one
    // below the limit.
    for (std::size_t count = ((8U << 20U) - 2) / (entry.size() + 1); count > 0; --count)
        (list += entry) += count > 1 ? "," : "]";
    return list;
}

TEST_F(Booting, TheLongestScriptListsAreReadWhileFramesGoOn)
{
    // The second nests as deep as a list may: each entry is 63 arrays, one inside the other.
    const std::pair<std::string, std::string> cases[] = {
        {longestList("{}"), R"(row 1: "url": missing)"},
        {longestList(std::string(63, '[') + std::string(63, ']')), "row 1: expected an object"},
    };
    for (const auto& [list, error] : cases) {
        SCOPED_TRACE(error);
        app.reset();
        // Forgets the longest frame of the case before, which would otherwise be held against this
        // one.
        frames = {};
        site.files().write("scripts/live/update_scripts.json", list);
        site.announce("1.0.0");

        bootUntilTheAlert();
        expectNoFrameHeld();
        EXPECT_TRUE(log.contains(error));
    }
}

/// Where the server names such a path: the script list (8 MiB at most), or the file table (16 MiB unpacked).
struct LongPath {
    // Also serves as the test's name suffix, so it may hold letters and digits only.
    std::string_view name;
    void (*serve)(UpdateSite& site);
};

// GoogleTest finds this by argument-dependent lookup and prints the name; without it a failure
// would show the struct's raw bytes.
void PrintTo(const LongPath& path, std::ostream* out)
{
    *out << path.name;
}

struct PathsOfManySegments : Booting, testing::WithParamInterface<LongPath> {};

TEST_P(PathsOfManySegments, EndInTheAlertAtOnceAndFramesGoOn)
{
    GetParam().serve(site);

    bootUntilTheAlert();
    expectNoFrameHeld();
    // The same message is expected from both sources, so a path from the list and one from the
    // table have to meet the same bound.
    EXPECT_TRUE(log.contains("longer than a path can be"));
    EXPECT_LT(std::ranges::max(log.lines(), {}, &std::string::size).size(), 1000U) << "the log names it in short";
    EXPECT_FALSE(fs::exists(root / "a"));
}

const LongPath inTheScriptList{"InTheScriptList", [](UpdateSite& site) {
                                   const auto list = T(R"([{"md5": "%s", "url": "%s"}])", host::md5("b"),
                                                       pathOfShortSegments((8U << 20U) - 64));
                                   site.files().write("scripts/live/update_scripts.json", list);
                                   site.announce("1.0.0");
                               }};
const LongPath inTheFileTable{"InTheFileTable", [](UpdateSite& site) {
                                  const auto table =
                                      T(R"({"%s": "%s"})", pathOfShortSegments((16U << 20U) - 64), host::md5("b"));
                                  site.publishTable("1.1.0", zipOf({{"t", table}}));
                                  site.announce("1.1.0");
                              }};

INSTANTIATE_TEST_SUITE_P(Served, PathsOfManySegments, testing::Values(inTheScriptList, inTheFileTable),
                         [](const auto& info) { return std::string(info.param.name); });

/// The boot scene on a flow of its own, which outlives it.
struct LeavingBoot : Booting {
    LeavingBoot()
    {
        // Comes first, because the Boot below is built on the platform and scheduler that this
        // client brings up.
        app.emplace(GameOptions{.dataDir = dir.path() / "data"});
        boot.emplace(host::Platform::getInstance(), host::director().scheduler(), PackageInfo::load(dir.path()),
                     UpdateShell{});
    }

    /// Once it has been left, it must not hand over.
    void show()
    {
        app->show<BootScene>(*boot, [] { ADD_FAILURE() << "handed over"; });
    }

    // A member of the derived struct, so it is destroyed before app, whose platform it works on.
    std::optional<Boot> boot;
};

TEST_F(LeavingBoot, WhileItChecksTheScripts)
{
    listHugeScript("new");
    show();
    waitForTheScriptList();
    app->show<host::Scene>();

    // Once the file is fetched, the list is done and the scene would begin the update.
    ASSERT_TRUE(app->waitUntil([&] { return fs::file_size(hugeScript) == 3; }, 60));
    ASSERT_TRUE(app->waitUntil([] { return host::Platform::getInstance().http().isIdle(); }));
    // The earlier requests were taken while waiting for the list. An update begun by the abandoned
    // scene would add its own request for the configuration here.
    EXPECT_THAT(site.takeRequests(),
                ElementsAre(testing::Field(&WebServer::Request::path, "/scripts/live/scripts/huge.bin")));
}

TEST_F(LeavingBoot, WhileTheUpdateAsksForTheConfiguration)
{
    site.announce("1.0.0");
    // At 50 bytes a second the answer is still arriving when the scene is replaced, so it is
    // delivered to a flow whose scene has gone.
    disturb("config.json", {.bytesPerSecond = 50});
    show();
    ASSERT_TRUE(app->waitUntil([&] {
        const auto requests = site.takeRequests();
        return std::ranges::any_of(requests, [](const auto& request) { return request.path.ends_with("config.json"); });
    }));
    app->show<host::Scene>();
    // Waits until the late answer has been dealt with; a handover caused by it would fail the test
    // through the callback in show().
    ASSERT_TRUE(app->waitUntil([] { return host::Platform::getInstance().http().isIdle(); }));
}

TEST_F(Booting, ThePatchedTableAndLayoutAreTheOnesShown)
{
    const std::string layout = "csb/view_node/view_common_message.csb";
    const std::string table = "data/cfg_skin.json";
    site.publish("1.1.0", {{layout, packagedWith(layout, "提示", "新标题")},
                           {table, packagedWith(table, "默认皮肤", "新皮肤")}});
    start();
    ASSERT_TRUE(reachesLogin());

    // The text comes from the patched table and the title from the patched layout, so one dialog
    // shows whether both are read from the installed folder instead of the package.
    CommonMessagePopLayer::open(loadCfg<cfg_skin>().at(0).skinName);
    EXPECT_EQ(app->text("dialogTitle"), "新标题");
    EXPECT_EQ(app->text("textMessage"), "新皮肤");
    EXPECT_FALSE(app->has("activityIndicator"));
}

TEST_F(Booting, ShowsItsProgressAndQuitsThroughTheAlert)
{
    site.publish("1.1.0", {{"a", "A"}, {"b", "B"}, {"c", "C"}});
    // Two of the three files arrive and the third fails, which leaves the progress at 2 / 3 =
    // 66.67%.
    disturb("/c", {.status = 503});
    start().waitFor("activityIndicator");
    EXPECT_FALSE(app->has("pUpdateProgressBar"));

    app->waitFor("alertTitle");
    EXPECT_EQ(app->text("pProgressLabel"), "正在更新:66.67%");
    EXPECT_THAT(app->text("alertMessage"), HasSubstr("503"));
    // With no second button, accepting is the one answer the alert offers, and it ends the game.
    EXPECT_FALSE(app->has("alertDecline"));
    app->tap("alertAccept");
    EXPECT_TRUE(app->game().isExit());
}

TEST_F(Booting, ABrokenPatchOfTheBootSceneCanBeMended)
{
    site.announce("1.0.0");
    // Overrides the packaged layout of the very scene that brings updates. If the boot stopped at
    // it, no later patch could reach the device to replace it.
    dir.write(root / "csb/boot/boot_scene.csb", "broken");
    start();
    EXPECT_TRUE(reachesLogin());
}

TEST_F(Booting, TheGateAlsoGuardsTheReturnToLogin)
{
    site.announce("1.0.0");
    start();
    ASSERT_TRUE(reachesLogin());

    // Announced after the login was reached, so only a fresh question to the server can bring it
    // to light.
    site.announce("1.0.0", R"("isMaintenance": true)");
    app->game().reEnterGame(true);
    app->waitFor("alertTitle");
    EXPECT_EQ(app->text("alertMessage"), sys_strings("M_02"));
}

TEST_F(Booting, TheShippedBuildAsksNoUpdateServer)
{
    // Has to be set before the start. Neither the script list nor the configuration is then asked
    // for, and half a second is enough to reach the login.
    settings().CLIENT_VERSION = 1;
    start().run(0.5);
    EXPECT_TRUE(app->isShowing<LoginScene>());
    EXPECT_THAT(site.takeRequests(), IsEmpty());
}

TEST_F(Booting, APhoneReportsOneMilestoneAFile)
{
    const Files files = {{"a", "A"}, {"b", "B"}, {"c", "C"}};
    settings().TGA_URL = site.url("/collect");
    site.publish("1.1.0", files);
    // The phone looks for its table in an android folder, so one naming the same files is put
    // there as well.
    site.files().write("patch_hd/1.1.0/updateInfo/cn/android/updateInfo.zip", zipOf({{"t", tableOf(files)}}));
    start(host::DevicePlatform::Android);
    ASSERT_TRUE(reachesLogin());
    // Reports may still be on their way when the login shows; counting before the connections are
    // idle could miss some.
    ASSERT_TRUE(app->waitUntil([] { return host::Platform::getInstance().http().isIdle(); }));

    std::vector<int> percentages;
    for (const auto& request : site.takeRequests())
        if (request.path == "/collect") {
            // The body has some text in front of the JSON, so parsing begins at the first brace.
            const JsonDocument event("event", request.body.substr(request.body.find('{')));
            percentages.push_back(event.root()["properties"].get<int>("download_percent"));
        }
    // Three files move the progress by a third each, yet the milestones climb one at a time: 10,
    // then 20, with no 30. The order is left open, as separate requests need not arrive in the
    // order they were sent.
    EXPECT_THAT(percentages, testing::UnorderedElementsAre(0, 0, 10, 20));
}

TEST_F(Booting, SaysWhenTheArchiveIsBeingUnpacked)
{
    site.announce("1.0.0", R"("gIsExtendZip": true)");
    setPackage(T(R"("version": "1.0.0", "extend_info": {%s})", site.publishArchive("zips/e.zip", zipOf({{"a", "A"}}))));
    client.reset();
    app.emplace(GameOptions{.dataDir = dir.path() / "data"});
    Boot boot(host::Platform::getInstance(), host::director().scheduler(), PackageInfo::load(dir.path()), {});
    bool isFinished = false;
    app->show<BootScene>(boot, [&] { isFinished = true; });

    // Has to be seen before the handover: once the flow is finished, the scene need not show this
    // text any more.
    EXPECT_TRUE(app->waitUntil([&] { return app->text("pProgressLabel") == "解压中"; }));
    EXPECT_TRUE(app->waitUntil([&] { return isFinished; }));
}

TEST_F(Booting, TheScriptListsCopyIsTheOneAtLoginThoughTheArchiveAndThePatchWriteOverIt)
{
    site.files().write("scripts/live/s/fix.txt", "FIX2");
    listScript(root / "s/fix.txt", host::md5("FIX2"), 1);
    // One path, three contents: "FIX2" from the list, "FROMZIP" from the archive and "TABLE" from
    // the patch table. Whichever is on the disk at login tells which source had the last word.
    const auto archive = zipOf({{"s/fix.txt", "FROMZIP"}, {"e.txt", "E"}});
    setPackage(T(R"("version": "1.0.0", "extend_info": {%s})", site.publishArchive("zips/e.zip", archive)));
    client.reset();
    // Kept outside the lambda so that the flow of the latest start can still be asked for its
    // installed version after boot() has returned.
    std::optional<Boot> flow;
    const auto boot = [&] {
        app.reset();
        flow.reset();
        app.emplace(GameOptions{.dataDir = dir.path() / "data"});
        flow.emplace(host::Platform::getInstance(), host::director().scheduler(), PackageInfo::load(dir.path()),
                     UpdateShell{});
        std::optional<std::string> atLogin;
        // Read inside the handover itself, the moment from which the game would use the file.
        // "none" tells a missing file from a handover that never came.
        app->show<BootScene>(*flow, [&] { atLogin = resources::readFile(root / "s/fix.txt").value_or("none"); });
        EXPECT_TRUE(app->waitUntil([&] { return atLogin.has_value(); }));
        return atLogin;
    };

    // The two starts that unpack the archive: one on an empty folder, and one that discards the older app's folder.
    const std::pair<const char*, std::function<void()>> starts[] = {
        {"a first install", [] {}},
        {"the first start after an upgrade",
         [&] {
             host::KeyValueStore store(dir.path() / "data/key_values.json");
             store.setString("version", "0.9.0");
             // Claims that the archive is already there. The flag belongs to the older app's
             // folder and must go with it, or e.txt would never be unpacked.
             store.setBool("HasDownloadExtendZip", true);
             dir.write(root / "s/fix.txt", "patched for the older app");
         }},
    };
    for (const auto& [what, prepare] : starts) {
        SCOPED_TRACE(what);
        // Repeated for each case, since the one before has left the site at 1.3.0.
        site.publish("1.2.0", {{"s/fix.txt", "TABLE"}}, R"("gIsExtendZip": true)");
        fs::remove_all(dir.path() / "data");
        prepare();
        EXPECT_EQ(boot(), "FIX2");
        // Found in the archive alone, so it proves that this start unpacked it and that "FIX2"
        // held against it.
        EXPECT_EQ(resources::readFile(root / "e.txt"), "E");

        // A later start that compares the table, which still names the file, fetches it neither from the table nor
        // from the list.
        site.publish("1.3.0", {{"s/fix.txt", "TABLE"}, {"o.txt", "O"}}, R"("gIsExtendZip": true)");
        site.takeRequests();
        // The table's md5 for s/fix.txt is that of "TABLE" and never matches the "FIX2" on the
        // disk. Compared by md5 alone, the file would be fetched again at each such start and then
        // corrected again by the list.
        EXPECT_EQ(boot(), "FIX2");
        std::vector<std::string> fetched;
        for (const auto& request : site.takeRequests())
            if (!request.path.ends_with(".json") && !request.path.ends_with(".zip"))
                fetched.push_back(request.path);
        EXPECT_THAT(fetched, ElementsAre("/patch_hd/1.3.0/o.txt"));
        // The version still moves on although one file of the table was passed over.
        EXPECT_EQ(flow->context.root.installedVersion(), "1.3.0");
    }
}

} // namespace
} // namespace moru::test
