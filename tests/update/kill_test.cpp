/// Kills the real client in mid-update, again and again. MORU_KILLS sets how often.
#include "host/storage/files.h"
#include "host/storage/key_value_store.h"
#include "support/update/update_site.h"
#include "support/wait_for.h"
#include "tool/language.h"

#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <fstream>
#include <random>

namespace moru::test {
namespace {

namespace fs = std::filesystem;

constexpr int BIG_FILES = 8;
constexpr int SMALL_FILES = 60;

// Where each stage begins on the scale of `position`.
constexpr int UNPACKING = 100;
// With 8 big files this is 109: 101 to 108 mean that so many files are unpacked, and the extra 1
// keeps the stages apart.
constexpr int PATCHING = UNPACKING + BIG_FILES + 1;
// This is 170: 110 to 169 stand for 1 to 60 recorded files.
constexpr int TABLE_INSTALLED = PATCHING + SMALL_FILES + 1;

class RunningClient {
public:
    RunningClient(const fs::path& installation, const fs::path& dataDir)
    {
        std::array<std::string, 5> words{installation / "bin/moru", "--settings", installation / "settings.json",
                                         "--data-dir", dataDir};
        // One element more than there are words: the last stays null and ends the argument list.
        // The pointers lead into `words`, which must outlive the spawn.
        std::array<char*, 6> argv{};
        std::ranges::transform(words, argv.begin(), [](std::string& word) { return word.data(); });
        // Set in this process and handed on through environ, so that the client needs neither a
        // screen nor a sound device.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (posix_spawn(&_pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
            throw std::runtime_error("cannot start " + words[0]);
    }

    ~RunningClient()
    {
        // SIGKILL cannot be caught, so the client gets no chance to tidy up or finish a write.
        kill(_pid, SIGKILL);
        // Waits until the process is really gone, so that nothing changes the folder while the
        // test reads it or starts the next client.
        waitpid(_pid, nullptr, 0);
    }

    RunningClient(const RunningClient&) = delete;
    RunningClient& operator=(const RunningClient&) = delete;

private:
    pid_t _pid = 0;
};

struct Killing : testing::Test {
    Killing()
    {
        const Files archived = randomFiles("big", BIG_FILES, 4'000'000);
        const Files patched = randomFiles("small", SMALL_FILES, 100'000);
        site.publish("1.1.0", patched, R"("gIsExtendZip": true)");
        expected = archived;
        expected.insert(patched.begin(), patched.end());
        // The installed table must equal the one the site serves, byte for byte.
        expected["updateInfo.zip"] =
            readTree(site.files().path() / "patch_hd/1.1.0/updateInfo/cn/linux").begin()->second;
        const auto archive = zipOf(archived);
        archiveSize = archive.size();
        installClient(
            dir, site,
            T(R"({"version": "1.0.0", "extend_info": {%s}})", site.publishArchive("zips/extend.zip", archive)), 5);

        // The count is kept between requests and returns to 0 with update_scripts.json, so
        // requests from a killed run are not added to those of the next.
        site.setPolicy([this, configs = 0](const auto& request) mutable {
            if (request.path.ends_with("update_scripts.json"))
                configs = 0;
            // With the version recorded, a start asks for the configuration once to update and once more at the gate.
            if (request.path.ends_with("config.json") && ++configs > 1 && stored().getString("version") == "1.1.0")
                isAtGate = true;
            return WebServer::Reply{};
        });
    }

    Files randomFiles(const std::string& folder, int count, std::size_t largest)
    {
        Files files;
        // The generator is passed by reference because std::generate would otherwise advance a
        // copy, and each file would repeat the same bytes. A size of 0 can be drawn too, so empty
        // files may occur.
        for (int number = 0; number < count; ++number)
            std::ranges::generate(files[T("%s/%d", folder, number)] = std::string(random() % largest, '\0'),
                                  std::ref(random));
        return files;
    }

    // Opens the file anew on each call, so it shows what the running client has written by then.
    host::KeyValueStore stored() const { return host::KeyValueStore(data / "key_values.json"); }

    /// How far the update has come, as the disk shows it. Going by this spreads the kills on any machine, fast or slow.
    int position() const
    {
        // While the folder is missing, the error code keeps the iterator from throwing, and the
        // count is 0.
        std::error_code missing;
        // The stages are tested from the last to the first, because traces of an earlier one, such
        // as the unpacked files, can still be there in a later one.
        if (fs::exists(root / "updateInfo.zip"))
            return TABLE_INSTALLED;
        if (const auto recorded = std::ssize(recordedAsFinished()))
            return PATCHING + static_cast<int>(recorded);
        if (const auto unpacked = std::distance(fs::directory_iterator(root / "big", missing), {}))
            return UNPACKING + static_cast<int>(unpacked);
        // Scaled to end at 99, just below UNPACKING: half of the archive gives 49 and the whole of
        // it 99.
        return static_cast<int>(host::getFileSize(root / "tmp/extend.zip") * (UNPACKING - 1) / archiveSize);
    }

    /// One point in each stage.
    std::vector<int> drawKillPoints()
    {
        // Yields start + 1 to start + length: within(100, 8) gives 101 to 108, so each point asks
        // for at least one finished file.
        const auto within = [this](int start, int length) { return start + 1 + static_cast<int>(random() % length); };
        // The points never decrease, so one update can be killed at each in turn. Patching is
        // split into 110 to 139 and 140 to 169, then come 169, with all files recorded, and 170.
        return {within(0, UNPACKING - 1),
                within(UNPACKING, BIG_FILES),
                within(PATCHING, SMALL_FILES / 2),
                within(PATCHING + SMALL_FILES / 2, SMALL_FILES / 2),
                PATCHING + SMALL_FILES,
                TABLE_INSTALLED};
    }

    std::string stage() const
    {
        // Read after the kill, so it names the stage the client had really reached, which may lie
        // beyond the point drawn.
        const int reached = position();
        if (reached <= PATCHING)
            return reached < UNPACKING ? "downloading" : "unpacking";
        return reached < PATCHING + SMALL_FILES ? "patching" : "finishing";
    }

    /// Starts the client and kills it once the condition holds.
    void runUntil(const std::function<bool()>& condition)
    {
        {
            // The inner block ends the client before the checks, so no request or record can be
            // added while they run.
            const RunningClient client(dir.path(), data);
            ASSERT_TRUE(waitFor(condition, [] {}));
        }
        // Compared with the files finished in earlier runs only. The records of this run must be
        // added afterwards, or each file just fetched and finished would count as fetched again.
        for (const std::string& path : site.takeFetched("1.1.0"))
            ASSERT_FALSE(finished.contains(path)) << path << " was fetched again";
        for (const std::string& path : recordedAsFinished())
            finished.insert(path);
    }

    std::vector<std::string> recordedAsFinished() const
    {
        std::vector<std::string> paths;
        std::ifstream input(root / "update_progress.txt");
        // A last line without its line end was cut off by the kill, so it sets eof and is left
        // out: its file is not yet finished and may be fetched again. From the other lines the
        // path before the colon is taken.
        for (std::string line; std::getline(input, line) && !input.eof();)
            paths.push_back(line.substr(0, line.find(':')));
        return paths;
    }

    // The fixed seed gives the same files and the same sequence of drawn points on every run.
    std::minstd_rand random{1};
    TempDir dir;
    const fs::path data = dir.path() / "data";
    const fs::path root = data / "update_root";
    Files expected;
    std::uint64_t archiveSize = 0;
    std::set<std::string> finished;
    // Set in the site's policy and polled by the waiting test.
    std::atomic<bool> isAtGate = false;
    UpdateSite site;
};

TEST_F(Killing, AlwaysEndsWithTheServersFilesAndFetchesNoFinishedFileAgain)
{
    const char* wanted = std::getenv("MORU_KILLS");
    const int kills = wanted ? std::stoi(wanted) : 5;
    std::map<std::string, int> killsByStage;
    int killed = 0;
    int updates = 0;

    // An update has up to six kill points, so the default of 5 kills can fit into one. Points
    // already passed are skipped, which may call for further updates.
    for (; killed < kills; ++updates) {
        fs::remove_all(data);
        finished.clear();
        isAtGate = false;
        for (const int point : drawKillPoints()) {
            if (killed == kills || position() >= point)
                continue;
            ASSERT_NO_FATAL_FAILURE(runUntil([&] { return position() >= point; }));
            ++killed;
            ++killsByStage[stage()];
        }
        // The last run of each update goes on to the gate. Its client is killed there as well, but
        // that kill is not counted.
        ASSERT_NO_FATAL_FAILURE(runUntil([&] { return isAtGate.load(); }));
        // Comparing inside ASSERT_TRUE keeps a mismatch from printing megabytes of random bytes.
        ASSERT_TRUE(readTree(root) == expected) << "in update " << updates;
        ASSERT_FALSE(fs::exists(data / "vek_tmp"));
    }
    std::cout << killed << " kills in " << updates << " updates: " << testing::PrintToString(killsByStage) << '\n';
}

} // namespace
} // namespace moru::test
