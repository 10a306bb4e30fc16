#include "host/render/image.h"
#include "host/storage/background_tasks.h"
#include "host/storage/files.h"
#include "host/storage/folder.h"
#include "host/storage/key_value_store.h"
#include "host/storage/md5.h"
#include "host/storage/zip_archive.h"
#include "support/child_process.h"
#include "support/log_capture.h"
#include "support/long_paths.h"
#include "support/special_file.h"
#include "support/temp_dir.h"
#include "support/wait_for.h"
#include "support/web/zip_writer.h"
#include "support/work_done.h"
#include "tool/language.h"
#include "tool/resources.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <stdlib.h>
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
#include <tuple>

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

    // A link is written through nowhere, even one that stays inside: it could be changed once it was looked at.
    for (const char* path : {"", "/etc/x", "../x", "a/../../x", "a/..", "./a", "a//b", "a/", "a\\..\\b", "c:x", "a\nb",
                             "out", "out/x", "dangling", "dangling/x", "alias/a"})
        EXPECT_THROW(resolveInside(root, path), StorageError) << path;
    for (const char* path : {"a", "new/folder/中文 b.png", "a..b/.c", "real/a"})
        EXPECT_EQ(resolveInside(root, path), root / path);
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
        {test::pathOfShortSegments(room), ""},
        {test::pathOfShortSegments(room + 1), tooLong},
        {test::pathOfShortSegments(8U << 20U), tooLong},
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
    const auto folder = test::makeDeepFolders(root);
    fs::create_directory_symlink(root / "d", root / (folder + "alias"));
    fs::create_directory_symlink(dir.path(), root / (folder + "out"));

    const auto began = test::threadCpuTime();
    for (int file = 0; file < 100; ++file)
        EXPECT_EQ(resolveInside(root, T("%sf%d", folder, file)), root / T("%sf%d", folder, file));
    const auto took = test::threadCpuTime() - began;
    EXPECT_LT(took, std::chrono::seconds(4)) << test::cpuText(took);
    EXPECT_THROW(resolveInside(root, folder + "alias/d/f"), StorageError);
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
    const std::string object = R"({"version": "1.0.0"})";
    // A NUL ends the text no more than any other character after the object does.
    for (const std::string& damaged :
         {std::string(R"({"version": "1.)"), object + " junk", object + '\0' + "junk", std::string("[]")}) {
        SCOPED_TRACE(damaged);
        dir.write(storeFile, damaged);
        KeyValueStore store(storeFile);

        EXPECT_EQ(store.getString("version", "none"), "none");
        EXPECT_EQ(readFile(root / "store.json.damaged"), damaged);
        EXPECT_TRUE(store.setString("version", "2.0.0"));
        EXPECT_EQ(KeyValueStore(storeFile).getString("version"), "2.0.0");
    }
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

/// A FIFO where a file belongs: whoever opens one end of it waits for the other. After a long while the FIFO keeps
/// opening both ends itself, so that code which waits makes its test fail rather than hang.
class PlantedFifo {
public:
    explicit PlantedFifo(fs::path file) : _file(std::move(file))
    {
        fs::create_directories(_file.parent_path());
        if (::mkfifo(_file.c_str(), S_IRUSR | S_IWUSR) != 0)
            throw std::system_error(errno, std::generic_category(), "mkfifo");
        _rescue = std::jthread([this, file = _file](const std::stop_token& stop) {
            std::mutex mutex;
            std::condition_variable_any never;
            std::unique_lock lock(mutex);
            const auto sleep = [&](auto duration) { never.wait_for(lock, stop, duration, [] { return false; }); };
            sleep(std::chrono::seconds(10));
            // A reader that got in reads to the end once this closes again, and one that comes later is let go too.
            for (; !stop.stop_requested(); _wasWaitedOn = true) {
                const int bothEnds = ::open(file.c_str(), O_RDWR | O_NONBLOCK);
                sleep(std::chrono::milliseconds(100));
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

    /// Whether it had to open its ends: what does not wait on it is done long before.
    bool wasWaitedOn() const { return _wasWaitedOn; }

private:
    fs::path _file;
    std::atomic<bool> _wasWaitedOn = false;
    std::jthread _rescue;
};

/// Each way of opening a file, given something else in the file's place, which each refuses.
std::vector<std::pair<const char*, std::function<void(const fs::path&)>>> usesOfAFile()
{
    const auto whileRead = [](const fs::path& file, const auto& use) {
        const int reader = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY);
        use();
        ::close(reader);
    };
    return {
        {"hashed", [](const auto& file) { EXPECT_EQ(md5file(file), std::nullopt); }},
        {"read", [](const auto& file) { EXPECT_THROW(FileReader{file}, StorageError); }},
        {"unpacked", [](const auto& file) { EXPECT_THROW(ZipArchive{file}, StorageError); }},
        {"sized as a picture", [](const auto& file) { EXPECT_EQ(Image::peekSize(file), std::nullopt); }},
        {"decoded as a picture", [](const auto& file) { EXPECT_FALSE(Image::load(file)); }},
        {"written", [](const auto& file) { EXPECT_THROW(FileWriter{file}, StorageError); }},
        {"appended to",
         [](const auto& file) { EXPECT_THROW(FileWriter(file, FileWriter::Mode::Append), StorageError); }},
        {"written while read",
         [=](const auto& file) { whileRead(file, [&] { EXPECT_THROW(FileWriter{file}, StorageError); }); }},
    };
}

TEST_F(Storage, NoneWaitsOnAFifoInTheFilesPlace)
{
    for (const auto& [use, check] : usesOfAFile()) {
        const PlantedFifo fifo(root / "fifo");
        check(root / "fifo");
        EXPECT_FALSE(fifo.wasWaitedOn()) << use;
    }
}

TEST_F(Storage, NoneMakesATerminalInTheFilesPlaceTheProgramsOwn)
{
    const Descriptor controller(::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC));
    ASSERT_TRUE(controller.isOpen() && ::grantpt(controller.get()) == 0 && ::unlockpt(controller.get()) == 0);
    const fs::path terminal = ::ptsname(controller.get());
    for (const auto& [use, check] : usesOfAFile()) {
        // A program that leads a session without a terminal takes the first one that it opens for reading, unless
        // told not to, and is sent the signals of its keys from then on.
        test::ChildProcess program([&check = check, &terminal] {
            // Reading a terminal waits for someone to type.
            ::alarm(60);
            ::setsid();
            check(terminal);
            return Descriptor(::open("/dev/tty", O_RDONLY | O_NOCTTY | O_CLOEXEC)).isOpen() ? 1 : 0;
        });
        EXPECT_EQ(program.wait(), 0) << use;
    }
}

TEST_F(Storage, AFifoSwappedInAfterTheFileWasLookedAtIsNotWaitedOnEither)
{
    Image(3, 2).saveOpaque(dir.path() / "picture.png");
    const auto picture = readFile(dir.path() / "picture.png").value();
    const auto sizeOf = [](const std::optional<Size>& size) {
        return size ? std::optional(T("%dx%d", size->width, size->height)) : std::nullopt;
    };
    // Each reads the file in its own way and tells what it found, or nothing when it refused the file.
    const std::tuple<const char*, std::string, std::string, std::function<std::optional<std::string>(const fs::path&)>>
        readers[] = {
            {"read", "content", "content", [](const auto& file) { return readFile(file); }},
            {"sized as a picture", picture, "3x2", [&](const auto& file) { return sizeOf(Image::peekSize(file)); }},
            {"decoded as a picture", picture, "3x2",
             [&](const auto& file) {
                 const auto image = Image::load(file);
                 return sizeOf(image ? std::optional(Size(image->width(), image->height())) : std::nullopt);
             }},
            {"unpacked", zipOf({{"a", "content"}}), "content",
             [](const auto& file) -> std::optional<std::string> {
                 try {
                     const ZipArchive archive(file);
                     return archive.read(archive.entries().at(0));
                 } catch (const StorageError&) {
                     return std::nullopt;
                 }
             }},
        };
    for (const auto& [reader, content, found, read] : readers) {
        SCOPED_TRACE(reader);
        fs::remove_all(root);
        const PlantedFifo fifo(root / "fifo");
        const auto regular = dir.write(root / "regular", content);
        const auto file = root / "file";
        fs::create_hard_link(regular, file);
        // Puts one and then the other in the file's place, as fast as it can.
        std::jthread swapper([&](const std::stop_token& stop) {
            for (bool isFifo = true; !stop.stop_requested(); isFifo = !isFifo) {
                std::error_code ignored;
                fs::create_hard_link(isFifo ? root / "fifo" : regular, root / "next", ignored);
                fs::rename(root / "next", file, ignored);
            }
        });

        // Until it has met each often, however busy the machine: meeting the FIFO in the moment between a look and
        // an open takes thousands of tries.
        constexpr int ENOUGH = 20000;
        int reads = 0;
        int refusals = 0;
        while ((reads < ENOUGH || refusals < ENOUGH) && !fifo.wasWaitedOn()) {
            const auto result = read(file);
            reads += result == found ? 1 : 0;
            refusals += result ? 0 : 1;
            EXPECT_THAT(result, testing::AnyOf(std::nullopt, found));
        }
        swapper.request_stop();
        swapper.join();
        EXPECT_FALSE(fifo.wasWaitedOn());
    }
}

TEST_F(Storage, AnArchiveUnpacksOverOlderFiles)
{
    const std::string large(200'000, 'x');
    dir.write("root/a/b.txt", "old");
    ZipArchive(dir.write("in.zip", zipOf({{"a/", ""}, {"a/b.txt", large}, {"c/empty", ""}})))
        .extractTo(Folder::at(root));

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
             ZipArchive(dir.write("in.zip", zipOf({{"file", "new"}}))).extractTo(Folder::at(root));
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

TEST_F(Storage, DeletingAFolderDeletesTheLinksInItAndNothingTheyLeadTo)
{
    const auto precious = dir.write("outside/precious", "kept");
    dir.write(root / "tree/a/b/file", "");
    fs::create_directory_symlink(precious.parent_path(), root / "tree/a/folder");
    fs::create_symlink(precious, root / "tree/file");
    const auto tree = FilePlace::at(root / "tree");

    std::stop_source quit;
    quit.request_stop();
    EXPECT_THROW(tree.remove(quit.get_token()), StorageError);
    EXPECT_TRUE(fs::exists(root / "tree/a/b/file")) << "a stop request ends the deletion";
    tree.remove();
    EXPECT_FALSE(fs::exists(fs::symlink_status(root / "tree")));
    EXPECT_EQ(readFile(precious), "kept");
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
        EXPECT_THROW(ZipArchive(dir.write("in.zip", bytes), {1000, 2}).extractTo(Folder::at(root)), StorageError)
            << what;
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
