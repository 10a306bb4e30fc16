/// Quits the real client while it checks a list of files as long as such a list may be.
#include "host/storage/md5.h"
#include "support/child_process.h"
#include "support/open_watch.h"
#include "support/update/update_site.h"
#include "support/wait_for.h"
#include "tool/language.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <csignal>
#include <thread>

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

/// Distinct files after the first, none of them there, each of which is looked at: as many as fill the bytes.
std::string missingFiles(std::size_t bytes, std::string_view first, std::string_view entry)
{
    const auto md5 = host::md5("listed");
    std::string list = T(first, md5);
    for (int number = 0; list.size() + 100 < bytes; ++number)
        list += T(entry, number, md5);
    return list;
}

TEST_F(LongCheck, AQuitWhileTheLongestScriptListIsCheckedEndsTheProgramWithinASecond)
{
    // Once the first entry's file is read, the list has been read and its check has begun.
    const auto first = dir.write(root / "a/first", "older");
    const auto list =
        missingFiles(8U << 20U, R"([{"url": "a/first", "md5": "%s"})", R"(,{"url": "s/%d", "md5": "%s"})");
    site.files().write("scripts/live/update_scripts.json", list + "]");
    site.announce("1.0.0");

    const OpenWatch watch(first);
    ChildProcess client = startClient();
    ASSERT_TRUE(watch.wait());
    expectQuitWithinASecond(client, "/scripts/live/a/");
}

TEST_F(LongCheck, AQuitWhileTheLongestScriptListIsReadEndsTheProgramWithinASecond)
{
    // Values that the entry does not need cost the most to read, and are read all the same.
    std::string list = T(R"([{"url": "a/first", "md5": "%s", "more": [0)", host::md5("listed"));
    while (list.size() + 10 < (8U << 20U))
        list += ",0";
    site.files().write("scripts/live/update_scripts.json", list + "]}]");
    site.announce("1.0.0");

    ChildProcess client = startClient();
    const auto isListFetched = [&] {
        return std::ranges::any_of(site.takeRequests(), [](const WebServer::Request& request) {
            return request.path.ends_with("update_scripts.json");
        });
    };
    ASSERT_TRUE(waitFor(isListFetched, [] {}));
    // Long enough for the list to arrive, and far too short to read it.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    expectQuitWithinASecond(client, "/scripts/live/a/");
}

TEST_F(LongCheck, AQuitWhileTheLongestFileTableIsCheckedEndsTheProgramWithinASecond)
{
    // The first entry in the table's order is noted as finished, so its file is read once the table has been.
    const auto first = dir.write(root / "a/first", "older");
    dir.write(root / "update_progress.txt", "a/first:" + host::md5("listed") + "\n");
    const auto table = missingFiles(16U << 20U, R"({"a/first": "%s")", R"(,"s/%d": "%s")");
    site.publishTable("1.1.0", zipOf({{"t", table + "}"}}));
    site.announce("1.1.0");

    const OpenWatch watch(first);
    ChildProcess client = startClient();
    ASSERT_TRUE(watch.wait());
    expectQuitWithinASecond(client, "/patch_hd/1.1.0/a/");
}

} // namespace
} // namespace moru::test
