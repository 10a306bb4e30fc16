/// Runs the real client with a FIFO where the update reads or writes a file.
#include "host/storage/md5.h"
#include "support/child_process.h"
#include "support/update/update_site.h"
#include "tool/language.h"
#include "tool/resources.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <csignal>

namespace moru::test {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using std::chrono::seconds;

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

    /// Starts the client on an empty data folder with a FIFO in that place of `update_root`.
    ChildProcess startWithFifo(const std::string& place) const
    {
        fs::remove_all(data);
        const auto fifo = data / "update_root" / place;
        fs::create_directories(fifo.parent_path());
        if (mkfifo(fifo.c_str(), S_IRUSR | S_IWUSR) != 0)
            throw std::system_error(errno, std::generic_category(), "mkfifo");
        // The client logs to its standard error, and a test reads the standard output.
        return ChildProcess("/bin/sh", {"-c", R"(exec "$0" "$@" 2>&1)", dir.path() / "bin/moru", "--settings",
                                        dir.path() / "settings.json", "--data-dir", data});
    }

    /// The login or the alert, whichever the client reaches first within a few seconds.
    static std::string outcome(ChildProcess& client)
    {
        const auto deadline = Clock::now() + seconds(10);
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
    const std::pair<std::string, std::string> cases[] = {
        {"s/a.txt", LOGIN},
        {"tmp/ext.zip", LOGIN},
        {"update_progress.txt", LOGIN},
        {"e.txt.partial", ALERT},
    };
    for (const auto& [place, expected] : cases) {
        ChildProcess client = startWithFifo(place);
        EXPECT_EQ(outcome(client), expected) << place;
        EXPECT_EQ(resources::readFile(data / "update_root/s/a.txt"), "listed") << place;

        const auto stopping = Clock::now();
        EXPECT_EQ(client.stop(SIGTERM, seconds(5)), 0) << place;
        EXPECT_LT(Clock::now() - stopping, seconds(1)) << place;
    }
}

} // namespace
} // namespace moru::test
