/// Quits the real client while it reads or checks a list of files as long as such a list may be, and sees that the
/// quit cut that work short rather than waiting for its end.
#include "support/child_process.h"
#include "support/open_watch.h"
#include "support/update/longest_lists.h"
#include "support/wait_for.h"
#include "support/work_done.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <csignal>

namespace moru::test {
namespace {

namespace fs = std::filesystem;

struct LongCheck : testing::Test {
    LongCheck() { installClient(dir, site, R"({"version": "1.0.0"})", 3); }

    ChildProcess startClient() const
    {
        return {dir.path() / "bin/moru",
                {"--settings", dir.path() / "settings.json", "--data-dir", dir.path() / "data"}};
    }

    /// Quits once the check has begun, and sees that it never came to the end.
    void expectQuitToEndTheCheck(const ListEnds& ends)
    {
        OpenWatch firstRead(ends.first);
        OpenWatch lastRead(ends.last);
        ChildProcess client = startClient();
        ASSERT_TRUE(firstRead.wait());
        EXPECT_EQ(client.stop(SIGTERM, PATIENCE), 0);
        EXPECT_EQ(lastRead.opens(), 0) << "the quit waited for the check to end";
    }

    /// The client must not have fetched a path that starts so: that would mean that the check had ended.
    void expectNothingFetchedUnder(const std::string& start)
    {
        std::vector<std::string> paths;
        for (const auto& request : site.takeRequests())
            paths.push_back(request.path);
        EXPECT_THAT(paths, testing::Not(testing::Contains(testing::StartsWith(start)))) << "the check had ended";
    }

    TempDir dir;
    const fs::path root = dir.path() / "data/update_root";
    UpdateSite site;
};

TEST_F(LongCheck, AQuitWhileTheLongestScriptListIsCheckedEndsTheCheck)
{
    ASSERT_NO_FATAL_FAILURE(expectQuitToEndTheCheck(serveLongestScriptList(site, root)));
    expectNothingFetchedUnder("/scripts/live/a/");
}

TEST_F(LongCheck, AQuitWhileTheLongestFileTableIsCheckedEndsTheCheck)
{
    ASSERT_NO_FATAL_FAILURE(expectQuitToEndTheCheck(serveLongestFileTable(site, root)));
    expectNothingFetchedUnder("/patch_hd/1.1.0/a/");
}

TEST_F(LongCheck, AQuitWhileTheLongestScriptListIsReadEndsTheReading)
{
    // Each value read takes the room of a JSON value at least.
    const auto wholeList = serveLongestListToRead(site) * sizeof(nlohmann::json);
    ChildProcess client = startClient();
    const pid_t program = client.id().value();
    // The quit follows at once.
    const pid_t reader = awaitListReading(site, program);
    ASSERT_NE(reader, 0);
    const auto atQuit = residentBytes(program);
    client.signal(SIGTERM);

    auto most = atQuit;
    const auto hasEnded = [&] {
        most = std::max(most, residentBytes(program));
        return !fileWork(program).contains(reader);
    };
    ASSERT_TRUE(waitFor(hasEnded, [] {}));
    EXPECT_EQ(client.wait(PATIENCE), 0);
    EXPECT_LT(most - atQuit, wholeList / 2)
        << "the reading went on to the end of the list: the memory in use grew by " << (most - atQuit) / 1'000'000
        << " MB, and the values of the whole list take " << wholeList / 1'000'000 << " MB";
    expectNothingFetchedUnder("/scripts/live/a/");
}

} // namespace
} // namespace moru::test
