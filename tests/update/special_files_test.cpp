/// Runs the real client with a FIFO, a socket or a device where the update reads or writes a file.
#include "host/storage/md5.h"
#include "support/child_process.h"
#include "support/special_file.h"
#include "support/update/update_site.h"
#include "support/wait_for.h"
#include "tool/language.h"
#include "tool/resources.h"

#include <gmock/gmock.h>

#include <csignal>

namespace moru::test {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

const std::string LOGIN = "login\ttry connect ip:";
const std::string ALERT = "alert:";

struct SpecialFiles : testing::Test {
    SpecialFiles()
    {
        site.files().write("scripts/live/s/a.txt", "listed");
        site.files().write("scripts/live/update_scripts.json",
                           T(R"([{"url": "s/a.txt", "md5": "%s"}])", host::md5("listed")));
        site.publish("1.1.0", {{"p.txt", "patched"}}, R"("gIsExtendZip": true)");
        const auto archive = site.publishArchive("zips/ext.zip", zipOf({{"e.txt", "unpacked"}}));
        installClient(dir, site, T(R"({"version": "1.0.0", "extend_info": {%s}})", archive), 2);
    }

    /// Starts the client on an empty data folder with a file of that kind in that place of it.
    ChildProcess startWith(SpecialFile kind, const std::string& place) const
    {
        fs::remove_all(data);
        plant(kind, data / place);
        // The client logs to its standard error, and a test reads the standard output.
        return ChildProcess("/bin/sh", {"-c", R"(exec "$0" "$@" 2>&1)", dir.path() / "bin/moru", "--settings",
                                        dir.path() / "settings.json", "--data-dir", data});
    }

    /// The login or the alert, whichever the client reaches first. Neither, when it reaches none within the patience:
    /// the client waits on what stands in the file's place.
    static std::string outcome(ChildProcess& client)
    {
        const auto deadline = Clock::now() + PATIENCE;
        for (auto now = Clock::now(); now < deadline; now = Clock::now()) {
            const auto line = client.readLine(std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now));
            if (!line)
                break;
            for (const std::string& end : {LOGIN, ALERT})
                if (line->find(end) != std::string::npos)
                    return end;
        }
        return "neither";
    }

    TempDir dir;
    const fs::path data = dir.path() / "data";
    UpdateSite site;
};

TEST_F(SpecialFiles, HoldNeitherTheBootNorTheQuit)
{
    std::vector<std::pair<SpecialFile, std::string>> cases;
    // The flow's own records among them: what stands in their place is not ours, and gives way.
    for (const char* place : {"update_root/s/a.txt", "update_root/tmp/ext.zip", "update_root/update_progress.txt",
                              "update_root/update_progress.txt.partial", "update_root/updateInfo.zip"})
        cases.emplace_back(SpecialFile::Fifo, place);
    for (const auto kind : plantableKinds())
        for (const char* place : {"update_root/e.txt.partial", "key_values.json.partial"})
            cases.emplace_back(kind, place);

    for (const auto& [kind, place] : cases) {
        SCOPED_TRACE(std::string(nameOf(kind)) + " at " + place);
        ChildProcess client = startWith(kind, place);
        EXPECT_EQ(outcome(client), LOGIN);
        EXPECT_EQ(resources::readFile(data / "update_root/s/a.txt"), "listed");
        EXPECT_EQ(resources::readFile(data / "update_root/e.txt"), "unpacked");

        // A quit that waits on it waits for good.
        EXPECT_EQ(client.stop(SIGTERM, PATIENCE), 0);
    }
}

} // namespace
} // namespace moru::test
