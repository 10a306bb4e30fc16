/// Quits the real client while it checks a list of files as long as such a list may be.
#include "host/storage/md5.h"
#include "support/child_process.h"
#include "support/update/update_site.h"
#include "support/wait_for.h"
#include "tool/language.h"

#include <gmock/gmock.h>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <csignal>

namespace moru::test {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct LongCheck : testing::Test {
    LongCheck() { installClient(dir, site, R"({"version": "1.0.0"})", 3); }

    ChildProcess startClient() const
    {
        return {dir.path() / "bin/moru",
                {"--settings", dir.path() / "settings.json", "--data-dir", dir.path() / "data"}};
    }

    /// Ends the client, which must not have fetched a path that starts so: that would mean that the check had ended.
    void expectQuitWithinASecond(ChildProcess& client, const std::string& fetched)
    {
        const auto stopping = Clock::now();
        EXPECT_EQ(client.stop(SIGTERM, std::chrono::seconds(5)), 0);
        const auto took = Clock::now() - stopping;
        EXPECT_LT(took, std::chrono::seconds(1)) << std::chrono::duration<double>(took).count() << " s";
        std::vector<std::string> paths;
        for (const auto& request : site.takeRequests())
            paths.push_back(request.path);
        EXPECT_THAT(paths, testing::Not(testing::Contains(testing::StartsWith(fetched)))) << "the check had ended";
    }

    TempDir dir;
    const fs::path root = dir.path() / "data/update_root";
    UpdateSite site;
};

/// Tells when some process opens the file.
class OpenWatch {
public:
    explicit OpenWatch(const fs::path& file) : _descriptor(inotify_init1(IN_CLOEXEC))
    {
        if (_descriptor < 0 || inotify_add_watch(_descriptor, file.c_str(), IN_OPEN) < 0)
            throw std::system_error(errno, std::generic_category(), "inotify");
    }
    ~OpenWatch() { close(_descriptor); }
    OpenWatch(const OpenWatch&) = delete;
    OpenWatch& operator=(const OpenWatch&) = delete;

    [[nodiscard]] bool wait() const
    {
        pollfd events{.fd = _descriptor, .events = POLLIN};
        return poll(&events, 1, 60'000) > 0;
    }

private:
    int _descriptor;
};

TEST_F(LongCheck, AQuitWhileTheLongestScriptListIsCheckedEndsTheProgramWithinASecond)
{
    // The first entry's file is there with other content: once it is read, the list has been read and the check goes
    // on through 8 MiB of distinct files, none of them there, each of which is looked at.
    const auto first = dir.write(root / "s/first", "older");
    const auto md5 = host::md5("listed");
    std::string list = R"([{"url": "s/first", "md5": ")" + md5 + R"("})";
    for (int entry = 0; list.size() + 100 < (8U << 20U); ++entry)
        list += T(R"(,{"url": "s/%d/file", "md5": "%s"})", entry, md5);
    site.files().write("scripts/live/update_scripts.json", list + "]");
    site.announce("1.0.0");

    const OpenWatch watch(first);
    ChildProcess client = startClient();
    ASSERT_TRUE(watch.wait());
    expectQuitWithinASecond(client, "/scripts/live/s/");
}

TEST_F(LongCheck, AQuitWhileATableOfDeepFilesIsCheckedEndsTheProgramWithinASecond)
{
    site.publishTable("1.1.0", zipOf({{"t", tableOf(deepFiles(root, 40))}}));
    site.announce("1.1.0");

    ChildProcess client = startClient();
    const auto isServed = [this] {
        return std::ranges::any_of(site.takeRequests(),
                                   [](const auto& request) { return request.path.ends_with("updateInfo.zip"); });
    };
    ASSERT_TRUE(waitFor(isServed, [] {}));
    // Time for the small table to arrive and be read.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    expectQuitWithinASecond(client, "/patch_hd/1.1.0/d/");
}

} // namespace
} // namespace moru::test
