/// Quits the real client while it checks a list of files as long as such a list may be.
#include "host/storage/md5.h"
#include "support/child_process.h"
#include "support/update/update_site.h"
#include "support/wait_for.h"
#include "tool/language.h"

#include <gmock/gmock.h>

#include <climits>
#include <csignal>

namespace moru::test {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

/// Distinct files, none of them there, so that every entry is looked at and nothing is read: 8 MiB of them.
std::string listOfMissingFiles()
{
    const auto md5 = host::md5("listed");
    std::string list = "[";
    for (int entry = 0; list.size() + 100 < (8U << 20U); ++entry)
        list += T(R"(%s{"url": "s/%d/file", "md5": "%s"})", entry > 0 ? "," : "", entry, md5);
    return list + "]";
}

/// Files as deep down a folder of the update as a path can go. Each segment costs the system a walk from the top, so
/// that looking at one such path takes a good part of a second.
std::string tableOfDeepFiles(const std::filesystem::path& root)
{
    std::string folder;
    for (std::filesystem::create_directories(root); (root / folder).native().size() + 40 < PATH_MAX; folder += "d/")
        std::filesystem::create_directory(root / folder / "d");
    Files files;
    for (int file = 0; file < 40; ++file)
        files[T("%sf%d", folder, file)] = "deep";
    return tableOf(files);
}

/// What the server sends and the client checks, the request after which it does so, and the start of the paths that
/// it fetches once the check is done.
struct LongList {
    std::string_view name;
    void (*serve)(UpdateSite& site, const std::filesystem::path& updateRoot);
    std::string served;
    std::string fetched;
};

void PrintTo(const LongList& list, std::ostream* out)
{
    *out << list.name;
}

struct LongCheck : testing::TestWithParam<LongList> {};

TEST_P(LongCheck, AQuitDuringItEndsTheProgramWithinASecond)
{
    const TempDir dir;
    UpdateSite site;
    GetParam().serve(site, dir.path() / "data/update_root");
    installClient(dir, site, R"({"version": "1.0.0"})", 3);

    ChildProcess client(dir.path() / "bin/moru",
                        {"--settings", dir.path() / "settings.json", "--data-dir", dir.path() / "data"});
    std::vector<std::string> paths;
    const auto isServed = [&] {
        for (const auto& request : site.takeRequests())
            paths.push_back(request.path);
        return std::ranges::find(paths, GetParam().served) != paths.end();
    };
    ASSERT_TRUE(waitFor(isServed, [] {}));
    // Time to arrive and to be read, so that the quit comes while the entries are checked.
    std::this_thread::sleep_for(milliseconds(300));

    const auto stopping = Clock::now();
    EXPECT_EQ(client.stop(SIGTERM, std::chrono::seconds(5)), 0);
    const auto took = Clock::now() - stopping;
    EXPECT_LT(took, std::chrono::seconds(1)) << std::chrono::duration<double>(took).count() << " s";
    isServed();
    EXPECT_THAT(paths, testing::Not(testing::Contains(testing::StartsWith(GetParam().fetched))))
        << "the check had ended";
}

const LongList scriptList{"ScriptListOfMissingFiles",
                          [](UpdateSite& site, const std::filesystem::path& /*updateRoot*/) {
                              site.files().write("scripts/live/update_scripts.json", listOfMissingFiles());
                              site.announce("1.0.0");
                          },
                          "/scripts/live/update_scripts.json", "/scripts/live/s/"};
const LongList fileTable{"FileTableOfDeepFiles",
                         [](UpdateSite& site, const std::filesystem::path& updateRoot) {
                             site.publishTable("1.1.0", zipOf({{"t", tableOfDeepFiles(updateRoot)}}));
                             site.announce("1.1.0");
                         },
                         "/patch_hd/1.1.0/updateInfo/cn/linux/updateInfo.zip", "/patch_hd/1.1.0/d/"};

INSTANTIATE_TEST_SUITE_P(Served, LongCheck, testing::Values(scriptList, fileTable),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace moru::test
