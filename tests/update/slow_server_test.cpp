#include "boot/file_refresher.h"
#include "update/update_fixture.h"

#include <curl/curl.h>

#include <optional>

namespace moru::test {
namespace {

using std::chrono::seconds;
using Clock = std::chrono::steady_clock;

/// A server that moves so little that only the time-out ends the request.
struct Crawl {
    std::string_view name;
    /// The request that crawls, by the end of its path.
    std::string_view ending;
    std::string_view messageKey;
    /// The file that the alert names, when it names one.
    std::string_view fileName;
};

void PrintTo(const Crawl& crawl, std::ostream* out)
{
    *out << crawl.name;
}

struct SlowServer : UpdateFixture {
    SlowServer()
    {
        site.files().write("scripts/live/update_scripts.json", "[" + std::string(500, ' ') + "]");
        setPackage(T(R"("version": "1.0.0", "extend_info": {%s})",
                     site.publishArchive("zips/extend.zip", zipOf({{"big.png", std::string(500, 'x')}}))));
        site.publish("1.1.0", {{"a", std::string(1000, 'a')}},
                     T(R"("gIsExtendZip": true, "padding": "%s")", std::string(500, ' ')));
    }

    /// Runs the script list and then the update, as the boot scene does, with the client's own time-out unless one is
    /// given. Gives the outcome and how long it took.
    std::pair<std::string, Clock::duration> boot(std::optional<seconds> timeout = std::nullopt)
    {
        restart();
        if (timeout)
            client->context.shell.timeout = *timeout;
        const auto start = Clock::now();
        UpdateMgr scripts(client->context);
        scripts.check_update_scripts([this] { client->beginUpdate(); });
        auto result = outcome();
        return {std::move(result), Clock::now() - start};
    }
};

/// Without a time-out of its own, a case runs with the one the client ships with.
struct Crawling : SlowServer, testing::WithParamInterface<std::pair<Crawl, std::optional<seconds>>> {};

TEST_P(Crawling, EndsInTheAlertOfASilentServer)
{
    const auto& [crawl, shortened] = GetParam();
    disturb(std::string(crawl.ending), {.bytesPerSecond = 2});

    const auto [result, took] = boot(shortened);
    const seconds timeout = client->context.shell.timeout;
    constexpr int TIMED_OUT = CURLE_OPERATION_TIMEDOUT;
    const auto expected = crawl.fileName.empty() ? alert("T_01", crawl.messageKey, TIMED_OUT)
                                                 : alert("T_01", crawl.messageKey, TIMED_OUT, crawl.fileName);
    EXPECT_EQ(result, expected);
    EXPECT_GT(took, timeout - std::chrono::milliseconds(100)) << "the library measures from the request on";
    EXPECT_LT(took, timeout + seconds(10));
    EXPECT_LT(took, seconds(60)) << "a crawling server holds the boot screen for a minute at most";
}

const Crawl scriptList{"ScriptList", "update_scripts.json", "NE_02", "update_scripts.json?v=1700000000"};
const Crawl configuration{"Configuration", "config.json", "NE_02", "config.json?v=1700000000"};
const Crawl fileTable{"FileTable", "updateInfo.zip", "NE_03", ""};
const Crawl patchedFile{"PatchedFile", "/a", "NE_03", ""};
const Crawl extensionArchive{"ExtensionArchive", "extend.zip", "NE_03", ""};

std::string nameOf(const testing::TestParamInfo<std::pair<Crawl, std::optional<seconds>>>& info)
{
    return std::string(info.param.first.name);
}

// Short, so that the cases take a few seconds each.
INSTANTIATE_TEST_SUITE_P(Shortened, Crawling,
                         testing::Values(std::pair(scriptList, seconds(2)), std::pair(configuration, seconds(2)),
                                         std::pair(fileTable, seconds(2)), std::pair(patchedFile, seconds(2)),
                                         std::pair(extensionArchive, seconds(2))),
                         nameOf);
// The shipped time-out, once: the shortened cases already show that a small request and a download each end by it.
INSTANTIATE_TEST_SUITE_P(AsShipped, Crawling, testing::Values(std::pair(patchedFile, std::nullopt)), nameOf);

TEST_F(SlowServer, ADownloadThatKeepsMovingMayOutlastTheTimeOut)
{
    const std::string big(20 * 1024, 'b');
    site.publish("1.1.0", {{"a", big}});
    disturb("/a", {.bytesPerSecond = 4 * 1024});

    const auto [result, took] = boot(seconds(2));
    EXPECT_EQ(result, "done");
    EXPECT_GT(took, seconds(2));
    EXPECT_EQ(patchedFiles().at("a"), big);
}

} // namespace
} // namespace moru::test
