/// Runs the real client on a folder of patched files so large that deleting it takes seconds.
#include "host/storage/key_value_store.h"
#include "support/child_process.h"
#include "support/update/update_site.h"
#include "support/wait_for.h"
#include "tool/language.h"

#include <dirent.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <fstream>

namespace moru::test {
namespace {

namespace fs = std::filesystem;

/// A folder followed by its descriptor, wherever it is moved to.
class HeldFolder {
public:
    explicit HeldFolder(const fs::path& folder)
        : _folder(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)), _watch(inotify_init1(IN_CLOEXEC))
    {
        // The watch belongs to the folder itself and not to its path, so it goes on reporting
        // deletions after a rename.
        if (_folder < 0 || _watch < 0 || inotify_add_watch(_watch, folder.c_str(), IN_DELETE) < 0)
            throw std::system_error(errno, std::generic_category(), "cannot follow " + folder.string());
    }
    ~HeldFolder()
    {
        close(_folder);
        close(_watch);
    }
    HeldFolder(const HeldFolder&) = delete;
    HeldFolder& operator=(const HeldFolder&) = delete;

    /// Waits until some process deletes an entry of it.
    [[nodiscard]] bool waitForADeletion() const
    {
        // The event is never read from the watch, so once a deletion has been seen, later calls
        // return at once.
        pollfd events{.fd = _watch, .events = POLLIN};
        return poll(&events, 1, static_cast<int>(std::chrono::milliseconds(PATIENCE).count())) > 0;
    }

    bool holdsFiles() const
    {
        // closedir also closes the descriptor it works on, so it gets a duplicate and _folder
        // stays open.
        DIR* entries = fdopendir(dup(_folder));
        int count = 0;
        // The entries "." and ".." account for two, so a third proves that a file is left.
        // Stopping there avoids listing a hundred thousand names.
        while (count < 3 && readdir(entries) != nullptr)
            ++count;
        closedir(entries);
        return count > 2;
    }

    /// Deleted itself, wherever it had been moved.
    bool isGone() const
    {
        struct stat status {};
        // The open descriptor keeps the folder's status readable after its removal, when no link
        // to it remains.
        return fstat(_folder, &status) == 0 && status.st_nlink == 0;
    }

private:
    int _folder;
    int _watch;
};

struct Discarding : testing::Test {
    Discarding()
    {
        installClient(dir, site, R"({"version": "1.0.0"})", 3);
        site.publish("1.1.0", {{"a", "A"}});
        // A table that cannot be read vouches for none of the files, so the folder goes.
        dir.write(root / "updateInfo.zip", "junk");
        fs::create_directories(root / "old");
        for (int file = 0; file < 100'000; ++file)
            std::ofstream(root / "old" / std::to_string(file)) << 'x';
    }

    ChildProcess startClient() const
    {
        return {dir.path() / "bin/moru", {"--settings", dir.path() / "settings.json", "--data-dir", data}};
    }

    TempDir dir;
    const fs::path data = dir.path() / "data";
    const fs::path root = data / "update_root";
    UpdateSite site;
};

TEST_F(Discarding, AHundredThousandFilesHoldNeitherTheStartNorAQuitAndTheNextStartEndsTheJob)
{
    // Must be opened before the client starts, while the folder is still at this path.
    const HeldFolder old(root / "old");
    std::atomic<bool> wasAskedWhileDeleting = false;
    site.setPolicy([&](const auto&) {
        // Runs for each request to the site. One request that arrives while files are left is
        // proof enough, so the flag is never reset.
        wasAskedWhileDeleting = wasAskedWhileDeleting || old.holdsFiles();
        return WebServer::Reply{};
    });

    ChildProcess client = startClient();
    ASSERT_TRUE(old.waitForADeletion());
    // Also ends when the files run out, so a client that deletes first and asks later fails at the
    // next check instead of using up the wait.
    ASSERT_TRUE(waitFor([&] { return wasAskedWhileDeleting || !old.holdsFiles(); }, [] {}));
    EXPECT_TRUE(wasAskedWhileDeleting) << "the start went on while the old files were deleted";
    EXPECT_EQ(client.stop(SIGTERM, PATIENCE), 0);
    // The client has exited by now, so whatever is left was abandoned by the quit and falls to the
    // next start.
    EXPECT_TRUE(old.holdsFiles()) << "the quit waited for the deletion";

    ChildProcess next = startClient();
    // Deletion and update run side by side and either may finish last, so both are awaited before
    // the folder is examined.
    ASSERT_TRUE(waitFor(
        [&] { return old.isGone() && host::KeyValueStore(data / "key_values.json").getString("version") == "1.1.0"; },
        [] {}));
    EXPECT_EQ(next.stop(SIGTERM, PATIENCE), 0);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(data))
        names.push_back(entry.path().filename());
    // A third name would be a remnant of the discarded folder.
    EXPECT_THAT(names, testing::UnorderedElementsAre("key_values.json", "update_root"));
    const auto patched = readTree(root);
    // The unreadable "junk" table has been replaced by a new one, of which only the name is
    // compared.
    EXPECT_THAT(patched, testing::ElementsAre(testing::Pair("a", "A"), testing::Key("updateInfo.zip")));
}

} // namespace
} // namespace moru::test
