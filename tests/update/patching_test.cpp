/*
 * Runs a whole client against a test site and checks what it fetched, what stands in the patch
 * folder and which version it recorded. A test publishes a version, may disturb the replies or
 * plant something on disk, then restarts the client and steps its frames until the flow ends in
 * "done", a failure or an alert. State on disk carries over from one start to the next within a
 * test, so the order of publishing and restarting matters. The first group covers the update in
 * the foreground, the script list and the repair; the second covers the mode that patches in the
 * background and reports through events.
 */
#include "boot/background_patch.h"
#include "boot/file_refresher.h"
#include "host/storage/md5.h"
#include "support/work_done.h"
#include "tool/event_mgr.h"
#include "tool/resources.h"
#include "update/update_fixture.h"

#include <sys/resource.h>

#include <csignal>

namespace moru::test {
namespace {

namespace fs = std::filesystem;
using host::md5;

struct Patching : UpdateFixture {
    /// Runs frames until the flow ends, and keeps the longest.
    void runTimed()
    {
        // A fatal assertion leaves only this function, so callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE to stop the test as well.
        ASSERT_TRUE(
            waitFor([this] { return client->hasStopped(); }, [this] { frames.step([this] { client->frame(); }); }));
    }

    /// Far more than a frame of the update takes of the main thread, and far less than the work that must not run
    /// there.
    void expectNoFrameHeld() const
    {
        EXPECT_LT(frames.get(), std::chrono::milliseconds(100)) << "the longest frame took " << cpuText(frames.get());
    }

    // Covers a folder, a space in a name and an empty file. The tests count on "f" being requested
    // last: when it fails, the other three are already in place.
    const Files four = {{"a", "A"}, {"b/c d.png", "C"}, {"e", ""}, {"f", "F"}};
    // Not reset between calls of runTimed, so a test with two timed runs judges the longest frame
    // of both.
    LongestFrame frames;
};

TEST_F(Patching, FetchesOnlyWhatDiffersAndThenNothing)
{
    // "same" has the content that the package already holds, so two of the three files are fetched
    // and the progress goes 1/2, then 2/2.
    site.publish("1.1.0", {{"same", "packaged"}, {"a", "A"}, {"b/c d.png", "C"}});
    EXPECT_EQ(restartAndUpdate(), "done");
    EXPECT_THAT(site.takeFetched("1.1.0"), ElementsAre("a", "b/c d.png"));
    EXPECT_THAT(client->progress, ElementsAre(0.5, 1));
    EXPECT_EQ(installedVersion(), "1.1.0");
    EXPECT_FALSE(fs::exists(dir.path() / "data/vek_tmp"));

    EXPECT_EQ(restartAndUpdate(), "done");
    EXPECT_EQ(site.takeRequests().size(), 1U) << "the configuration alone";

    // A lower version than the installed one is installed like any other. Only "a" differs from
    // what is on disk, so it alone is fetched.
    site.publish("1.0.5", {{"a", "older"}, {"b/c d.png", "C"}});
    EXPECT_EQ(restartAndUpdate(), "done");
    EXPECT_THAT(site.takeFetched("1.0.5"), ElementsAre("a"));
    EXPECT_EQ(patchedFiles(), (Files{{"a", "older"}, {"b/c d.png", "C"}}));

    // The table has shrunk and "a" already matches. With nothing to fetch no progress is reported,
    // yet the new version must still be recorded.
    site.publish("1.0.6", {{"a", "older"}});
    EXPECT_EQ(restartAndUpdate(), "done");
    EXPECT_THAT(client->progress, IsEmpty());
    EXPECT_EQ(installedVersion(), "1.0.6");
}

TEST_F(Patching, KeepsTheInstalledTableNoLongerThanTheStartNeedsIt)
{
    site.publish("1.1.0", four);
    ASSERT_EQ(restartAndUpdate(), "done");
    // A start that finds the version installed, and one that patches.
    for (const auto& [version, files] : {std::pair{"1.1.0", four}, std::pair{"1.2.0", Files{{"a", "A2"}}}}) {
        SCOPED_TRACE(version);
        site.publish(version, files);
        restart();
        client->beginUpdate();
        // Weak, so that the test itself does not keep the table alive and hide a holder that fails
        // to let go.
        std::weak_ptr<const FileTable> kept;
        bool wasKept = false;
        const auto frame = [&] {
            client->frame();
            // The table is held only for part of the start, so it has to be caught while frames
            // run. Asking for "a" passes over a table that does not list the patched file.
            if (const auto& table = client->context.root.keptTable(); table && table->contains("a")) {
                kept = table;
                wasKept = true;
            }
        };
        ASSERT_TRUE(waitFor([&] { return client->hasStopped(); }, frame));
        EXPECT_EQ(outcome(), "done");
        EXPECT_TRUE(wasKept);
        // Frames go on here because the last holder may let go only some frames after the flow has
        // stopped.
        EXPECT_TRUE(waitFor([&] { return kept.expired(); }, frame)) << "the game has no use for it";
    }
}

TEST_F(Patching, ABadDownloadReplacesNothingAndTheNextStartResumes)
{
    site.publish("1.0.1", {{"f", "good"}});
    ASSERT_EQ(restartAndUpdate(), "done");
    site.publish("1.1.0", four);

    // Three ways for "f" to fail: a complete reply with the wrong content, an error status, and a
    // connection cut before the first byte. The first ends in the plain failure, the others in
    // alerts with different keys.
    const std::pair<Reply, std::string> cases[] = {
        {{.status = 200, .body = "wrong"}, failure},
        {{.status = 503}, alert("T_01", "NE_02", 503, "f?version=" + md5("F"))},
        {{.cutAt = 0}, alert("T_01", "NE_03", 18)},
    };
    for (const auto& [reply, expected] : cases) {
        disturb("/f", reply);
        EXPECT_EQ(restartAndUpdate(), expected);
        EXPECT_EQ(patchedFiles().at("f"), "good");
        EXPECT_EQ(installedVersion(), "1.0.1");
        client->platform.alerts().answer(0);
        EXPECT_TRUE(client->hasQuit);
    }
    // Asking at 79 yields nothing and uses nothing up. Asking at 100 then yields 80, the threshold
    // that was passed, and not the value reached.
    EXPECT_EQ(client->flow.patcher().takeMilestone(79), std::nullopt);
    EXPECT_EQ(client->flow.patcher().takeMilestone(100), 80);

    site.setPolicy({});
    EXPECT_EQ(restartAndUpdate(), "done");
    // The list covers all four starts. The first start fetched "a", "b/c d.png" and "e", and later
    // ones found them recorded; "f" was requested once by each of the three failed starts and once
    // by the last.
    EXPECT_THAT(site.takeFetched("1.1.0"), ElementsAre("a", "b/c d.png", "e", "f", "f", "f", "f"));
    // One file was left to fetch, so the first report is already the full 1.
    EXPECT_THAT(client->progress, ElementsAre(1));
    EXPECT_EQ(patchedFiles(), four);
}

TEST_F(Patching, AProgressLineCountsOnlyForTheRightContent)
{
    site.publish("1.1.0", four);
    dir.write(root / "a", "A");
    dir.write(root / "b/c d.png", "older");
    dir.write(root / "f", "lost in a power cut");
    // Each line tests one condition. "a" agrees with both disk and table and is kept. "b/c d.png"
    // agrees with the disk but not the table, "f" with the table but not the disk, so both are
    // fetched again. The last line breaks off in the middle of a path, and "e" has no line at all.
    dir.write(root / "update_progress.txt", T("a:%s\nb/c d.png:%s\nf:%s\nb/", md5("A"), md5("older"), md5("F")));

    EXPECT_EQ(restartAndUpdate(), "done");
    EXPECT_THAT(site.takeFetched("1.1.0"), ElementsAre("b/c d.png", "e", "f"));
    EXPECT_EQ(patchedFiles(), four);
}

TEST_F(Patching, AProgressLineThatNamesNoPlainPathIsPassedOver)
{
    const auto victim = dir.write("victim", "precious");
    site.publish("1.1.0", {{"a", "A"}, {"b", "B"}});
    // The first case below gives the length 6 explicitly so that the NUL stays in the path. Its
    // checksum is the right one for "b": a reader that cut the path at the NUL would take "b" for
    // installed and not fetch it.
    const auto line = [](const std::string& path, const std::string& content) { return path + ':' + md5(content); };
    // Left by a damaged disk or an older build, beside the line of a file that is in place.
    const std::pair<std::string, std::string> cases[] = {
        {"update_progress.txt", line("a", "A") + '\n' + line(std::string("b\0junk", 6), "B") + '\n'},
        {"update_progress.txt", line("a", "A") + '\n' + line("../../victim", "evil") + '\n'},
        {"update_progress.txt", line("a", "A") + '\n' + line(victim.string(), "evil") + '\n'},
        {"update_progress.json", tableOf({{"a", "A"}, {"a/../../../victim", "evil"}})},
    };
    for (const auto& [name, record] : cases) {
        SCOPED_TRACE(record);
        // Also removes what the previous case installed, so that each record is read by a start
        // that still has to patch.
        fs::remove_all(dir.path() / "data");
        dir.write(root / "a", "A");
        dir.write(root / name, record);
        LogCapture warnings;

        EXPECT_EQ(restartAndUpdate(), "done");
        // "a" is not fetched: one bad entry costs only itself, and the good one beside it still
        // counts.
        EXPECT_THAT(site.takeFetched("1.1.0"), ElementsAre("b"));
        EXPECT_EQ(patchedFiles(), (Files{{"a", "A"}, {"b", "B"}}));
        EXPECT_THAT(warnings.lines(), testing::Contains(HasSubstr("no plain path")).Times(1));
    }
    EXPECT_EQ(resources::readFile(victim), "precious");
}

/// The line of a file that is in place, and others after it, as many bytes in all as asked.
std::string progressOf(std::size_t bytes)
{
    std::string lines = "a:" + md5("A") + "\n";
    // A listed line takes 36 bytes plus the digits of its number, so stopping within 100 bytes of
    // the target leaves room for the last line, which needs at least 36.
    for (int number = 0; lines.size() + 100 < bytes; ++number)
        lines += T("s/%d:%s\n", number, md5("listed"));
    // The last line is padded to hit the size exactly: "p/", the colon, 32 digits of checksum and
    // the newline make 36. For 200 bytes, the first line and two listed ones take 35 + 37 + 37 =
    // 109, and 55 letters fill the rest. Fewer than 71 bytes cannot be asked for, as the
    // subtraction would wrap around.
    return lines + "p/" + std::string(bytes - lines.size() - 36, 'p') + ':' + md5("listed") + "\n";
}

TEST_F(Patching, AProgressFileIsReadNoFurtherThanATableCouldMakeItNorPastAQuit)
{
    site.publish("1.1.0", {{"a", "A"}, {"b", "B"}});
    // At the limit the record counts and only "b" is fetched. One byte more and the whole file is
    // ignored, including the valid first line for "a", so both are fetched.
    const std::pair<std::size_t, std::vector<std::string>> cases[] = {
        {MAX_TABLE_BYTES, {"b"}},
        {MAX_TABLE_BYTES + 1, {"a", "b"}},
    };
    for (const auto& [bytes, fetched] : cases) {
        SCOPED_TRACE(bytes);
        fs::remove_all(dir.path() / "data");
        dir.write(root / "a", "A");
        dir.write(root / "update_progress.txt", progressOf(bytes));
        // The cases differ by a single byte, so they prove something only if the file has exactly
        // the size asked for.
        ASSERT_EQ(fs::file_size(root / "update_progress.txt"), bytes);

        EXPECT_EQ(restartAndUpdate(), "done");
        EXPECT_EQ(site.takeFetched("1.1.0"), fetched);
    }
    EXPECT_TRUE(log.contains("update_progress.txt\tis longer than any table could make it"));

    dir.write(root / "update_progress.txt", progressOf(MAX_TABLE_BYTES));
    std::stop_source quit;
    quit.request_stop();
    // The stop was requested before reading began. The load must throw, because a result cut short
    // would look like a shorter record.
    EXPECT_THROW(ProgressFile(root).load(quit.get_token()), ReadingStopped);
}

TEST_F(Patching, FinishesWhenEveryFileIsAlreadyRecordedInTheLegacyFile)
{
    site.publish("1.1.0", {{"a", "A"}});
    dir.write(root / "a", "A");
    // The older record has the form of a table, not of lines. As it covers every file there is no
    // download whose end could complete the update, and the version must be recorded all the same.
    dir.write(root / "update_progress.json", tableOf({{"a", "A"}}));

    EXPECT_EQ(restartAndUpdate(), "done");
    EXPECT_THAT(site.takeFetched("1.1.0"), IsEmpty());
    EXPECT_EQ(installedVersion(), "1.1.0");
    EXPECT_EQ(patchedFiles(), (Files{{"a", "A"}}));
}

TEST_F(Patching, AHalfInstalledVersionThatIsWithdrawnIsUndone)
{
    site.publish("1.1.0", four);
    // "a" comes before the failing file, so it is already replaced while 1.0.0 is still the
    // recorded version.
    disturb("/b/c d.png", {.status = 500});
    ASSERT_NE(restartAndUpdate(), "done");

    // The site now offers the very version that is recorded as installed. Equal versions must not
    // end the start early, or the "A" of the withdrawn version would stay.
    site.publish("1.0.0", {{"same", "packaged"}, {"a", "packaged"}});
    EXPECT_EQ(restartAndUpdate(), "done");
    EXPECT_EQ(patchedFiles(), (Files{{"a", "packaged"}}));
}

TEST_F(Patching, TheVersionIsNotRecordedUnlessTheTableIsInPlace)
{
    site.publish("1.1.0", four);
    // The table's own place is taken by a folder with a file in it, and only once the last file is
    // requested. Every download can succeed, and only putting the table in place fails.
    site.setPolicy([this](const auto& request) {
        if (request.path.ends_with("/f"))
            dir.write(root / "updateInfo.zip/obstacle", "");
        return Reply{};
    });
    EXPECT_EQ(restartAndUpdate(), failure);
    EXPECT_EQ(installedVersion(), "1.0.0");
}

TEST_F(Patching, AFullDiskLeavesTheInstalledStateAlone)
{
    site.publish("1.0.1", {{"a", "good"}});
    ASSERT_EQ(restartAndUpdate(), "done");
    site.publish("1.1.0", {{"a", std::string(5000, 'x')}});

    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    // A limit on file size plays the full disk: 4000 bytes let small files through but not the
    // 5000 of "a". The hard limit stays as it was, since an ordinary process could not raise it
    // again.
    const rlimit small{4000, before.rlim_max};
    // By default this signal ends the process. When it is ignored, the write that goes past the
    // limit returns an error, which the update can handle.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    const auto result = restartAndUpdate();
    // The limit holds for the whole process, test output included, so it is lifted before anything
    // is checked.
    setrlimit(RLIMIT_FSIZE, &before);

    EXPECT_EQ(result, failure);
    EXPECT_EQ(installedVersion(), "1.0.1");
    EXPECT_EQ(patchedFiles(), (Files{{"a", "good"}, {"update_progress.txt", ""}}));
}

TEST_F(Patching, ADamagedTableChangesNothing)
{
    site.announce("1.1.0");
    // No archive at all, an archive whose JSON is a list instead of an object, and an object whose
    // value is no checksum.
    for (const auto& archive : {std::string("<html>"), zipOf({{"t", "[1]"}}), zipOf({{"t", R"({"a": "0"})"}})}) {
        site.publishTable("1.1.0", archive);
        EXPECT_EQ(restartAndUpdate(), failure);
        EXPECT_EQ(installedVersion(), "1.0.0");
        EXPECT_THAT(readTree(root), IsEmpty());
    }
}

TEST_F(Patching, HostilePathsAreRefusedWhereverTheyComeFrom)
{
    const auto victim = dir.write("data/victim", "precious");
    fs::create_directories(root);
    // Makes "link/victim" a path that looks plain as text but leads out of the patch folder, so
    // checking the text alone is not enough.
    fs::create_symlink(dir.path() / "data", root / "link");
    site.announce("1.1.0");

    // Paths that climb out, an absolute one, one through the link, and names that the update uses
    // for its own files.
    for (const auto& path : std::vector<std::string>{"../victim", "a/../../victim", victim, "link/victim",
                                                     "updateInfo.zip", "update_progress.txt", "a.partial"}) {
        SCOPED_TRACE(path);
        // "0" sorts before the other paths and is acceptable by itself. That nothing is fetched
        // shows that the whole table is checked before the first request.
        site.publishTable("1.1.0", zipOf({{"t", tableOf({{"0", "harmless"}, {path, "evil"}})}}));
        EXPECT_EQ(restartAndUpdate(), failure);
        EXPECT_THAT(site.takeFetched("1.1.0"), IsEmpty());

        // The same path again by way of the script list, which must refuse it as the table does.
        site.files().write("scripts/live/update_scripts.json", T(R"([{"url": "%s", "md5": "%s"}])", path, md5("evil")));
        restart();
        UpdateMgr scripts(client->context);
        scripts.check_update_scripts(done());
        EXPECT_EQ(outcome(), failure);

        EXPECT_EQ(readTree(dir.path() / "data").at("victim"), "precious");
        EXPECT_THAT(readTree(root), IsEmpty());
    }
}

TEST_F(Patching, WhatIsPlantedWhereTheUpdateWritesLeavesOutsideFilesAlone)
{
    site.publish("1.1.0", {{"a", "A"}});
    const auto outside = dir.path() / "outside";
    // The outside folder holds the very names that the update writes, so a write through a link
    // would change one of them and show in the comparison.
    for (const char* name : {"updateInfo.zip", "updateInfo.zip.partial", "a", "a.partial", "update_progress.txt"})
        dir.write(outside / name, "precious");
    const auto before = readTree(outside);

    // A link in place of one of the update's folders, or another name for a file that it writes.
    const std::tuple<std::string, bool, std::string> cases[] = {
        {"data/vek_tmp", false, failure},
        {"data/update_root", false, failure},
        {"data/update_root/a.partial", true, "done"},
    };
    for (const auto& [planted, isHardLink, expected] : cases) {
        SCOPED_TRACE(planted);
        const auto link = dir.path() / planted;
        fs::create_directories(link.parent_path());
        isHardLink ? fs::create_hard_link(outside / "a.partial", link) : fs::create_directory_symlink(outside, link);

        EXPECT_EQ(restartAndUpdate(), expected);
        EXPECT_EQ(readTree(outside), before);
        EXPECT_EQ(log.contains(link.string() + ": is a link"), !isHardLink);
        // Removes the link itself and not what it points to. After the last case the name may
        // already be gone, which is no error here.
        fs::remove(link);
    }
    EXPECT_EQ(patchedFiles(), (Files{{"a", "A"}}));
}

TEST_F(Patching, AStagingFolderThatBecomesALinkWhileTheUpdateRunsIsRefused)
{
    site.publish("1.1.0", {{"a", "A"}});
    const auto outside = dir.path() / "outside";
    const auto staging = dir.path() / "data/vek_tmp";
    fs::create_directories(outside);
    // Planted after the start has looked at the folders, while the configuration is on its way.
    site.setPolicy([&](const auto& request) {
        // The check for existence follows the link, so it also keeps a later request for the
        // configuration from planting a second one, which would throw.
        if (request.path.ends_with("config.json") && !fs::exists(staging))
            fs::create_directory_symlink(outside, staging);
        return Reply{};
    });

    EXPECT_EQ(restartAndUpdate(), failure);
    EXPECT_TRUE(log.contains(staging.string() + ": is a link"));
    EXPECT_THAT(readTree(outside), IsEmpty());
}

TEST_F(Patching, AFileThatCannotTakeItsPlaceLeavesNothingBehind)
{
    site.publish("1.1.0", {{"a", "A"}, {"d", "D"}});
    // A folder where the file or its download goes may hold what a player put there.
    for (const char* folder : {"d", "a.partial"}) {
        SCOPED_TRACE(folder);
        fs::remove_all(root);
        dir.write(root / folder / "x", "mine");
        EXPECT_EQ(restartAndUpdate(), failure);
        EXPECT_FALSE(fs::exists(root / "d.partial"));
        EXPECT_EQ(resources::readFile(root / folder / "x"), "mine");
        EXPECT_EQ(installedVersion(), "1.0.0");
    }
}

TEST_F(Patching, FilesDeepDownAFolderHoldNoFrame)
{
    const Files deep = deepFiles(root, 4);
    // Answers for these paths directly, so the files need not be written to the site for both the
    // script list and the update.
    site.setPolicy([](const auto& request) {
        return request.path.find("/d/d/") != std::string::npos ? Reply{.status = 200, .body = "deep"} : Reply{};
    });
    std::string list = "[";
    for (const auto& [path, content] : deep)
        list += T(R"(%s{"url": "%s", "md5": "%s"})", list.size() > 1 ? "," : "", path, md5(content));
    site.files().write("scripts/live/update_scripts.json", list + "]");
    site.publishTable("1.1.0", zipOf({{"t", tableOf(deep)}}));
    site.announce("1.1.0");

    // The script list fetches the files, and then the update fetches them again.
    UpdateMgr scripts(client->context);
    scripts.check_update_scripts(done());
    ASSERT_NO_FATAL_FAILURE(runTimed());
    // The script list has already set this. Left set, the second run would look finished before
    // its first frame.
    client->isDone = false;
    client->beginUpdate();
    ASSERT_NO_FATAL_FAILURE(runTimed());
    EXPECT_EQ(outcome(), "done");
    EXPECT_EQ(installedVersion(), "1.1.0");
    EXPECT_EQ(site.takeFetched("1.1.0").size(), 4U);
    expectNoFrameHeld();
}

TEST_F(Patching, APathOfMoreFoldersThanAreMadeAtOnceElsewhereIsWritten)
{
    // The standard library refuses to make more than a thousand missing folders in one call.
    std::string path;
    // One folder more than the limit. Single letters keep the path at 2003 bytes, below the 4096
    // that Linux allows for a path.
    for (int folder = 0; folder < 1001; ++folder)
        path += "a/";
    path += "b";
    site.setPolicy([](const auto& request) {
        return request.path.ends_with("/a/b") ? Reply{.status = 200, .body = "deep"} : Reply{};
    });
    site.publishTable("1.1.0", zipOf({{"t", tableOf({{path, "deep"}})}}));
    site.announce("1.1.0");

    EXPECT_EQ(restartAndUpdate(), "done");
    EXPECT_EQ(patchedFiles(), (Files{{path, "deep"}}));
}

TEST_F(Patching, AProgressFileOfManyMegabytesIsReadWhileFramesGoOn)
{
    // Far more than an update leaves: whatever stands in the data folder is read.
    std::string lines;
    // The same 40-byte line over and over, about 1.7 million times to fill 64 MiB.
    while (lines.size() < (64U << 20U))
        lines += "s/file:" + md5("listed") + "\n";
    dir.write(root / "update_progress.txt", lines);
    site.publish("1.1.0", {{"a", "A"}});

    restart();
    client->beginUpdate();
    ASSERT_NO_FATAL_FAILURE(runTimed());
    EXPECT_EQ(outcome(), "done");
    EXPECT_EQ(patchedFiles(), (Files{{"a", "A"}}));
    expectNoFrameHeld();
}

TEST_F(Patching, AnIPhoneAsksBeforeUsingMobileData)
{
    site.publish("1.1.0", {{"a", "A"}});
    // An iOS client reads its table from a folder of its own, so the table is written there as
    // well.
    site.files().write("patch_hd/1.1.0/updateInfo/cn/ios/updateInfo.zip", zipOf({{"t", tableOf({{"a", "A"}})}}));
    for (const std::size_t button : {0, 1}) {
        restart();
        // Set after each restart and before the update begins, so that the client in use has these
        // values when it decides whether to ask.
        client->device.kind = host::DevicePlatform::Ios;
        client->device.network = host::NetworkStatus::Mobile;
        client->beginUpdate();
        EXPECT_EQ(outcome(), alert("T_05", "M_04"));
        // While the question is open no request may be under way, or mobile data would be used
        // before the player agrees.
        EXPECT_TRUE(client->platform.http().isIdle());
        client->platform.alerts().answer(button);
        // Button 0 quits and button 1 goes on, so only the second round gets as far as installing.
        EXPECT_EQ(client->hasQuit, button == 0);
    }
    EXPECT_EQ(outcome(), "done");
    EXPECT_THAT(client->device.notBackedUp, testing::Contains(root / "a"));
}

TEST_F(Patching, TheScriptListFetchesWhatDiffersOnceARun)
{
    dir.write(root / "a", "A");
    site.files().write("scripts/live/b", "B");
    // What the first entry for b fetches is what the second finds.
    site.files().write("scripts/live/update_scripts.json",
                       T(R"([{"url": "a", "md5": "%s"}, {"url": "b", "md5": "%s"}, {"url": "b", "md5": "%s"}])",
                         md5("A"), md5("B"), md5("B")));
    UpdateMgr scripts(client->context);
    // The second call finishes too, but requests nothing, not even the list: the two requests
    // counted below both belong to the first call.
    for (int call = 0; call < 2; ++call) {
        scripts.check_update_scripts(done());
        EXPECT_EQ(outcome(), "done");
    }
    EXPECT_EQ(site.takeRequests().size(), 2U) << "the list and b";
    EXPECT_EQ(patchedFiles(), (Files{{"a", "A"}, {"b", "B"}}));
}

TEST_F(Patching, AScriptListThatIsNoListIsPassedOver)
{
    site.files().write("scripts/live/b", "B");
    // A valid list up to the NUL, with broken JSON behind it. A parser that stopped at the NUL
    // would accept it and fetch "b".
    const std::string endedByANul = T(R"([{"url": "b", "md5": "%s"}])", md5("B")) + '\0' + "[{";
    for (const std::string& body : {std::string("{}"), std::string("<html>"), endedByANul}) {
        site.files().write("scripts/live/update_scripts.json", body);
        UpdateMgr scripts(client->context);
        scripts.check_update_scripts(done());
        EXPECT_EQ(outcome(), "done");
    }
    // Two reports for three bodies: "{}" is valid JSON that merely is no list, so it is passed
    // over without one.
    EXPECT_THAT(client->device.reports, ElementsAre("[update scripts]invalid json string, <html>",
                                                    "[update scripts]invalid json string, " + endedByANul));
    EXPECT_EQ(site.takeRequests().size(), 3U) << "the lists alone";
    EXPECT_THAT(patchedFiles(), IsEmpty());
}

TEST_F(Patching, RepairFetchesOnlyPatchedFilesThatHaveChanged)
{
    site.publish("1.1.0", {{"same", "packaged"}, {"a", "A"}, {"b", "B"}});
    ASSERT_EQ(restartAndUpdate(), "done");
    // Drops the requests of the installation, so that the check below sees those of the repair
    // alone.
    site.takeRequests();
    dir.write(root / "b", "rotten");

    PatchRepair repair(client->context);
    repair.run(done());
    EXPECT_EQ(outcome(), "done");
    EXPECT_THAT(site.takeFetched("1.1.0"), ElementsAre("b"));
    EXPECT_EQ(patchedFiles().at("b"), "B");
}

// Runs the client in the mode that patches in the background. The switch is a global, so the
// destructor resets it for the tests that follow in the same process.
struct Background : UpdateFixture {
    Background() { gIsClientVersion = true; }
    ~Background() override { gIsClientVersion = false; }

    /// What the mode announced, up to its end.
    std::vector<bool> run()
    {
        restart();
        std::vector<bool> events;
        const auto listening = gEventMgr.regEvent(gEventConst::UPDATE_PATCH_BACK, [&](bool hasEnded) {
            events.push_back(hasEnded);
            // The event that carries true is the end, and setting the flag lets the wait in
            // outcome() return.
            client->isDone = hasEnded;
        });
        const BackgroundPatch patch(client->context);
        outcome();
        // Asked while the patch object still exists: once the end was announced, it must report
        // nothing more to do.
        EXPECT_FALSE(patch.updateBackInfo());
        return events;
    }
};

TEST_F(Background, RetriesAFileUntilItIsRight)
{
    site.publish("1.1.0", {{"a", "A"}, {"b", "B"}});
    site.setPolicy([failures = 0](const auto& request) mutable {
        // Only requests for "a" are counted, as the path is tested first. Nine of them fail and
        // the tenth gets the real file, which is the last attempt the mode allows.
        if (!request.path.ends_with("/a") || ++failures > 9)
            return Reply{};
        // Odd attempts get an error status and even ones a good status with wrong content, so both
        // kinds of failure must lead to a retry.
        return Reply{.status = failures % 2 == 0 ? 200 : 500, .body = "wrong"};
    });
    // One false for each of the two files, then true for the end. The nine failed attempts
    // announce nothing.
    EXPECT_THAT(run(), ElementsAre(false, false, true));
    EXPECT_EQ(outcome(), "done");
    EXPECT_EQ(installedVersion(), "1.1.0");
    EXPECT_EQ(patchedFiles(), (Files{{"a", "A"}, {"b", "B"}}));
    // The version is installed by now, so a second run announces its end and no file.
    EXPECT_THAT(run(), ElementsAre(true));
}

TEST_F(Background, GivesUpAfterTenAttempts)
{
    site.publish("1.1.0", {{"a", "A"}});
    disturb("/a", {.status = 500});
    // Giving up is announced as an end just like success, so the event alone does not tell them
    // apart; the alert and the recorded version do.
    EXPECT_THAT(run(), ElementsAre(true));
    EXPECT_EQ(outcome(), alert("T_01", "NE_03", 500));
    EXPECT_EQ(site.takeFetched("1.1.0").size(), 10U);
    EXPECT_EQ(installedVersion(), "1.0.0");
}

TEST_F(Background, RecordsNoVersionThatItDidNotInstall)
{
    // Two configurations under which the mode ends without installing: one asks for a newer app,
    // the other gives no address to fetch from. Neither may leave 1.1.0 recorded, or a later start
    // would take it for installed.
    for (const char* config : {R"("gMinAppVersion": "9.0.0")", R"("updateURL": "")"}) {
        site.publish("1.1.0", {{"a", "A"}}, config);
        EXPECT_THAT(run(), ElementsAre(true));
        EXPECT_EQ(installedVersion(), "1.0.0") << config;
    }
}

} // namespace
} // namespace moru::test
