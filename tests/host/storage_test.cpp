#include "host/storage/background_tasks.h"
#include "host/storage/files.h"
#include "host/storage/key_value_store.h"
#include "host/storage/md5.h"
#include "host/storage/zip_archive.h"
#include "support/log_capture.h"
#include "support/special_file.h"
#include "support/temp_dir.h"
#include "support/wait_for.h"
#include "support/web/zip_writer.h"
#include "support/work_done.h"
#include "tool/language.h"
#include "tool/resources.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <system_error>
#include <thread>

namespace moru::host {
namespace {

namespace fs = std::filesystem;
using resources::readFile;
using test::zipOf;

struct Storage : testing::Test {
    test::TempDir dir;
    test::LogCapture log;
    fs::path root = dir.path() / "root";
    fs::path storeFile = root / "store.json";
};

TEST_F(Storage, UntrustedPathsStayInsideTheFolder)
{
    dir.write("root/real/a", "");
    fs::create_symlink(dir.path(), root / "out");
    fs::create_symlink(dir.path() / "absent", root / "dangling");
    fs::create_symlink(root / "real", root / "alias");

    for (const char* path : {"", "/etc/x", "../x", "a/../../x", "a/..", "./a", "a//b", "a/", "a\\..\\b", "c:x", "a\nb",
                             "out", "out/x", "dangling", "dangling/x"})
        EXPECT_THROW(resolveInside(root, path), StorageError) << path;
    for (const char* path : {"a", "new/folder/中文 b.png", "a..b/.c", "alias/a"})
        EXPECT_EQ(resolveInside(root, path), root / path);
}

/// Short segments ("a/a/…/b") that make up that many bytes.
std::string pathOf(std::size_t bytes)
{
    std::string path;
    while (path.size() + 2 < bytes)
        path += "a/";
    path.resize(bytes, 'b');
    return path;
}

TEST_F(Storage, PathsThatNoFileCanHaveAreRefusedAtOnce)
{
    fs::create_directories(root);
    const std::string longestName(NAME_MAX, 'n');
    // A file is first written under a longer name, and the system counts the NUL that ends a path.
    const std::size_t lastName = NAME_MAX - PARTIAL_SUFFIX.size();
    const std::size_t room = PATH_MAX - 1 - root.native().size() - 1 - PARTIAL_SUFFIX.size();
    const std::string tooLong = "longer than a path can be";
    const std::string nameTooLong = "has a name longer than the folder allows";

    const std::pair<std::string, std::string> cases[] = {
        {longestName + "/b", ""},
        {"d/" + std::string(lastName, 'f'), ""},
        {"d/" + std::string(lastName + 1, 'f'), nameTooLong},
        {"d/" + longestName + "n/b", nameTooLong},
        {pathOf(room), ""},
        {pathOf(room + 1), tooLong},
        {pathOf(8U << 20U), tooLong},
    };
    for (const auto& [path, problem] : cases) {
        SCOPED_TRACE(testing::Message() << path.size() << " bytes, " << path.substr(0, 40));
        // Looking at each of the millions of segments takes more than a second of this thread.
        const auto began = test::threadCpuTime();
        try {
            const auto resolved = resolveInside(root, path);
            EXPECT_EQ(resolved, root / path);
            EXPECT_EQ(problem, "");
        } catch (const StorageError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(problem.empty() ? "no error" : problem));
            EXPECT_LT(std::string_view(error.what()).size(), 200U) << "names the path in short";
        }
        const auto took = test::threadCpuTime() - began;
        EXPECT_LT(took, std::chrono::milliseconds(500)) << test::cpuText(took);
    }
}

TEST_F(Storage, APathDeepDownFoldersTakesTimeInLineWithItsDepth)
{
    // Looking up the path so far for each segment would cost the square of the depth: a seventh of a second each here.
    std::string folder;
    for (fs::create_directories(root); (root / folder).native().size() + 40 < PATH_MAX; folder += "d/")
        fs::create_directory(root / folder / "d");
    fs::create_directory_symlink(root / "d", root / (folder + "alias"));
    fs::create_directory_symlink(dir.path(), root / (folder + "out"));

    const auto began = test::threadCpuTime();
    for (int file = 0; file < 100; ++file)
        EXPECT_EQ(resolveInside(root, T("%sf%d", folder, file)), root / T("%sf%d", folder, file));
    EXPECT_EQ(resolveInside(root, folder + "alias/d/f"), root / (folder + "alias/d/f"));
    const auto took = test::threadCpuTime() - began;
    EXPECT_LT(took, std::chrono::seconds(4)) << test::cpuText(took);
    EXPECT_THROW(resolveInside(root, folder + "out/f"), StorageError);
}

TEST_F(Storage, ValuesSurviveARestartAndASecondClient)
{
    KeyValueStore first(storeFile);
    KeyValueStore second(storeFile);
    first.setString("name", "墨");
    second.setInteger("size", std::int64_t{1} << 40U);
    first.setBool("done", true);

    const KeyValueStore restarted(storeFile);
    EXPECT_EQ(restarted.getString("name"), "墨");
    EXPECT_EQ(restarted.getInteger("size"), std::int64_t{1} << 40U);
    EXPECT_TRUE(restarted.getBool("done"));
    EXPECT_EQ(restarted.getInteger("name", 7), 7);
}

TEST_F(Storage, ADamagedStoreIsSetAsideAndWorksAgain)
{
    dir.write(storeFile, R"({"version": "1.)");
    KeyValueStore store(storeFile);

    EXPECT_EQ(store.getString("version", "none"), "none");
    EXPECT_EQ(readFile(root / "store.json.damaged"), R"({"version": "1.)");
    EXPECT_TRUE(store.setString("version", "2.0.0"));
    EXPECT_EQ(KeyValueStore(storeFile).getString("version"), "2.0.0");
}

TEST_F(Storage, AValueThatCannotBeWrittenIsNotKept)
{
    dir.write("root", "a file where the folder should be");
    KeyValueStore store(storeFile);

    EXPECT_FALSE(store.setBool("done", true));
    EXPECT_FALSE(store.getBool("done"));
    EXPECT_TRUE(log.contains("cannot store"));
}

TEST_F(Storage, DigestsOfFiles)
{
    EXPECT_EQ(md5file(dir.write("empty", "")), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(md5file(dir.write("long", std::string(1'000'000, 'a'))), "7707d6ae4e027c70eea2a935c2296f21");
    EXPECT_EQ(md5file(root), std::nullopt);
    EXPECT_EQ(md5file(dir.path()), std::nullopt);
}

/// A FIFO where a file belongs: whoever opens one end of it waits for the other. After a long while the FIFO opens
/// both ends itself, again and again, so that code which waits makes its test fail rather than hang.
class PlantedFifo {
public:
    explicit PlantedFifo(fs::path file) : _file(std::move(file))
    {
        fs::create_directories(_file.parent_path());
        if (::mkfifo(_file.c_str(), S_IRUSR | S_IWUSR) != 0)
            throw std::system_error(errno, std::generic_category(), "mkfifo");
        _rescue = std::jthread([this](const std::stop_token& stop) {
            std::mutex mutex;
            std::condition_variable_any never;
            std::unique_lock lock(mutex);
            for (std::chrono::milliseconds patience = test::PATIENCE / 6;
                 !never.wait_for(lock, stop, patience, [] { return false; }) && !stop.stop_requested();
                 patience = std::chrono::milliseconds(100)) {
                _wasNeeded = true;
                // A reader that got in reads to the end once this closes again.
                const int bothEnds = ::open(_file.c_str(), O_RDWR | O_NONBLOCK);
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                ::close(bothEnds);
            }
        });
    }

    ~PlantedFifo()
    {
        _rescue.request_stop();
        _rescue.join();
        fs::remove(_file);
    }

    PlantedFifo(const PlantedFifo&) = delete;
    PlantedFifo& operator=(const PlantedFifo&) = delete;

    /// Whether something waited on it for so long that it had to open its ends itself.
    bool wasNeeded() const { return _wasNeeded; }

private:
    fs::path _file;
    std::atomic<bool> _wasNeeded = false;
    std::jthread _rescue;
};

TEST_F(Storage, NoneWaitsOnAFifoInTheFilesPlace)
{
    const auto whileRead = [](const fs::path& file, const auto& use) {
        const int reader = ::open(file.c_str(), O_RDONLY | O_NONBLOCK);
        use();
        ::close(reader);
    };
    const std::pair<const char*, std::function<void(const fs::path&)>> uses[] = {
        {"hashed", [](const auto& file) { EXPECT_EQ(md5file(file), std::nullopt); }},
        {"read", [](const auto& file) { EXPECT_THROW(FileReader{file}, StorageError); }},
        {"unpacked", [](const auto& file) { EXPECT_THROW(ZipArchive{file}, StorageError); }},
        {"written", [](const auto& file) { EXPECT_THROW(FileWriter{file}, StorageError); }},
        {"appended to",
         [](const auto& file) { EXPECT_THROW(FileWriter(file, FileWriter::Mode::Append), StorageError); }},
        {"written while read",
         [&](const auto& file) { whileRead(file, [&] { EXPECT_THROW(FileWriter{file}, StorageError); }); }},
    };
    for (const auto& [use, check] : uses) {
        const PlantedFifo fifo(root / "fifo");
        check(root / "fifo");
        EXPECT_FALSE(fifo.wasNeeded()) << use << ": it waited on the FIFO";
    }
}

TEST_F(Storage, AFifoSwappedInAfterTheFileWasLookedAtIsNotWaitedOnEither)
{
    const PlantedFifo fifo(root / "fifo");
    const auto regular = dir.write(root / "regular", "content");
    const auto file = root / "file";
    // Puts one and then the other in the file's place, as fast as it can.
    std::jthread swapper([&](const std::stop_token& stop) {
        for (bool isFifo = false; !stop.stop_requested(); isFifo = !isFifo) {
            std::error_code ignored;
            fs::create_hard_link(isFifo ? root / "fifo" : regular, root / "next", ignored);
            fs::rename(root / "next", file, ignored);
        }
    });

    int reads = 0;
    for (int attempt = 0; attempt < 50'000 && !fifo.wasNeeded(); ++attempt) {
        const auto content = readFile(file);
        reads += content == "content" ? 1 : 0;
        EXPECT_THAT(content, testing::AnyOf(std::nullopt, "content"));
    }
    EXPECT_FALSE(fifo.wasNeeded()) << "a read waited on the FIFO";
    EXPECT_GT(reads, 0);
}

TEST_F(Storage, AnArchiveUnpacksOverOlderFiles)
{
    const std::string large(200'000, 'x');
    dir.write("root/a/b.txt", "old");
    ZipArchive(dir.write("in.zip", zipOf({{"a/", ""}, {"a/b.txt", large}, {"c/empty", ""}}))).extractTo(root);

    EXPECT_EQ(readFile(root / "a/b.txt"), large);
    EXPECT_EQ(readFile(root / "c/empty"), "");
}

TEST_F(Storage, WhatStandsWhereAFileIsWrittenBeforeItsRenameGivesWayUnlessItIsAFolder)
{
    const auto outside = dir.path() / "outside";
    const auto file = root / "file";
    const auto partial = partialPath(file);

    std::vector<std::pair<std::string, std::function<void()>>> plants = {
        {"a second name of another file", [&] { fs::create_hard_link(outside, partial); }},
        {"a link", [&] { fs::create_symlink(outside, partial); }},
    };
    for (const auto kind : test::plantableKinds())
        plants.emplace_back(nameOf(kind), [&, kind] { test::plant(kind, partial); });
    const std::pair<const char*, std::function<void()>> writers[] = {
        {"written in one step", [&] { writeFileAtomically(file, "new"); }},
        {"unpacked",
         [&] {
             ZipArchive(dir.write("in.zip", zipOf({{"file", "new"}}))).extractTo(root);
         }},
    };
    for (const auto& [what, write] : writers) {
        SCOPED_TRACE(what);
        for (const auto& [planted, makeIt] : plants) {
            SCOPED_TRACE(planted);
            fs::remove_all(root);
            fs::create_directories(root);
            dir.write(outside, "precious");
            makeIt();
            EXPECT_NO_THROW(write());
            EXPECT_EQ(readFile(file), "new");
            EXPECT_FALSE(fs::exists(fs::symlink_status(partial)));
            EXPECT_EQ(readFile(outside), "precious");
        }

        // A folder may hold what someone put there.
        fs::remove_all(root);
        dir.write(partial / "mine", "kept");
        EXPECT_THROW(write(), StorageError);
        EXPECT_EQ(readFile(partial / "mine"), "kept");
    }
}

TEST_F(Storage, HostileArchivesWriteNothing)
{
    fs::create_directories(root);
    fs::create_symlink(dir.path(), root / "out");
    auto lying = zipOf({{"bomb", std::string(100'000, 'x')}});
    lying.replace(lying.find("PK\1\2") + 24, 4, std::string("\1\0\0\0", 4));

    const std::pair<const char*, std::string> archives[] = {
        {"climbs", zipOf({{"a", ""}, {"b/../../escaped", ""}})},
        {"absolute", zipOf({{"a", ""}, {dir.path() / "escaped", ""}})},
        {"holds a link", zipOf({{"a", ""}, {"link", ".."}}, {"link"})},
        {"uses a link", zipOf({{"a", ""}, {"out/escaped", ""}})},
        {"too large", zipOf({{"a", std::string(600, 'x')}, {"b", std::string(600, 'x')}})},
        {"too many", zipOf({{"a", ""}, {"b", ""}, {"c", ""}})},
        {"understates its size", lying},
        {"no archive", "<html>"},
    };
    for (const auto& [what, bytes] : archives) {
        EXPECT_THROW(ZipArchive(dir.write("in.zip", bytes), {1000, 2}).extractTo(root), StorageError) << what;
        EXPECT_FALSE(fs::exists(dir.path() / "escaped")) << what;
        EXPECT_EQ(std::distance(fs::directory_iterator(root), {}), 1) << what;
    }
}

TEST(BackgroundTasks, ReportAFailureOnceAndStopWithTheirOwner)
{
    BackgroundTasks tasks;
    std::vector<std::optional<std::string>> reports;
    const auto report = [&](const auto& failure) { reports.push_back(failure); };
    const auto failing = tasks.run([](const auto&) { throw StorageError("disk full"); }, report);
    auto endless = tasks.run(
        [](const std::stop_token& stop) {
            while (!stop.stop_requested())
                std::this_thread::yield();
        },
        report);

    ASSERT_TRUE(test::waitFor([&] { return !reports.empty(); }, [&] { tasks.poll(); }));
    endless.reset();
    tasks.poll();
    EXPECT_EQ(reports, std::vector<std::optional<std::string>>{"disk full"});
}

} // namespace
} // namespace moru::host
