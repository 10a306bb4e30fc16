/// The hot update against a server on loopback, polled at 60 frames a second as the client does; and the real client
/// quit, or drawing, while it works on the longest lists that a server may send.
#include "support/child_process.h"
#include "support/client/client.h"
#include "support/log_capture.h"
#include "support/open_watch.h"
#include "support/update/longest_lists.h"
#include "support/update/update_client.h"
#include "support/update/update_site.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <random>
#include <set>

namespace moru::test {
namespace {

using Clock = std::chrono::steady_clock;

constexpr double MEGABYTE = 1024 * 1024;

/// A figure of this process's memory, such as "VmRSS:", in bytes.
double memoryFigure(std::string_view name)
{
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != name) {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes * 1024;
}

class UpdateRun {
public:
    UpdateRun() { settings().read(JsonDocument("settings", site.clientSettings()).root()); }
    UpdateRun(const UpdateRun&) = delete;
    UpdateRun& operator=(const UpdateRun&) = delete;
    ~UpdateRun() { settings() = _settings; }

    /// Fails the benchmark unless the update ends with `expected` in place. What the data folder holds before the
    /// start `prepare` writes.
    void measure(benchmark::State& state, const std::string& packageInfo, const Files& expected,
                 const std::function<void(const TempDir&)>& prepare = {})
    {
        const LogCapture log;
        const TempDir dir;
        dir.write("package/info.json", packageInfo);
        dir.write("package/files.json", "{}");
        if (prepare)
            prepare(dir);
        UpdateClient client(dir.path());

        // Gives back what preparing the server took, and makes the peak start from here.
        malloc_trim(0);
        std::ofstream("/proc/self/clear_refs") << 5;
        const double memoryBefore = memoryFigure("VmRSS:");

        Clock::duration longestFrame{};
        for ([[maybe_unused]] auto iteration : state) {
            // As the boot scene begins.
            client.flow.checkPackage([&client] { client.beginUpdate(); });
            while (!client.hasStopped()) {
                const auto start = Clock::now();
                client.frame();
                longestFrame = std::max(longestFrame, Clock::now() - start);
                ++state.counters["frames"].value;
                std::this_thread::sleep_until(start + std::chrono::microseconds(16'667));
            }
        }
        if (!client.isDone)
            state.SkipWithError("the update failed");

        std::set<int> connections;
        for (const auto& request : site.takeRequests())
            connections.insert(request.clientPort);
        state.counters["connections"] = static_cast<double>(connections.size());
        state.counters["bar_steps"] = static_cast<double>(client.progress.size());
        state.counters["longest_frame_ms"] = std::chrono::duration<double, std::milli>(longestFrame).count();
        state.counters["extra_MB"] = (memoryFigure("VmHWM:") - memoryBefore) / MEGABYTE;

        const Files installed = readTree(dir.path() / "data/update_root");
        if (!std::ranges::all_of(expected, [&](const auto& file) {
                const auto found = installed.find(file.first);
                return found != installed.end() && found->second == file.second;
            }))
            state.SkipWithError("the update did not leave the server's files in place");
    }

    UpdateSite site;

private:
    Settings _settings = settings();
};

Files randomFiles(int count, std::size_t size)
{
    std::minstd_rand random(1);
    Files files;
    for (int number = 0; number < count; ++number)
        std::ranges::generate(files[T("folder%d/file%d", number % 10, number)] = std::string(size, '\0'),
                              [&] { return static_cast<char>(random() >> 8U); });
    return files;
}

void patchThousandSmallFiles(benchmark::State& state)
{
    UpdateRun run;
    const Files files = randomFiles(1000, 2048);
    run.site.publish("1.1.0", files);
    run.measure(state, R"({"version": "1.0.0"})", files);
}

void installArchiveOf200MB(benchmark::State& state)
{
    UpdateRun run;
    run.site.announce("1.0.0", R"("gIsExtendZip": true)");
    const Files files = randomFiles(4, 50 * 1024 * 1024);
    const auto info = run.site.publishArchive("zips/extend.zip", zipOf(files));
    run.measure(state, T(R"({"version": "1.0.0", "extend_info": {%s}})", info), files);
}

/// A start that finds an installed file table as large as one may be, with one file to fetch or none. Against a start
/// that finds a small one, it gives the time that reading the table takes.
void startOverAnInstalledTable(benchmark::State& state)
{
    UpdateRun run;
    const Files patched = state.range(1) != 0 ? Files{{"a", "A"}} : Files{};
    run.site.publish(patched.empty() ? "1.1.0" : "1.2.0", patched);
    const auto install = [isLargest = state.range(0) != 0](const TempDir& dir) {
        std::string table = R"({"s/0": "00000000000000000000000000000000")";
        while (isLargest && table.size() + 100 < MAX_TABLE_BYTES)
            table += T(R"(,"s/%d": "00000000000000000000000000000000")", table.size());
        dir.write("data/update_root/updateInfo.zip", zipOf({{"t", table + "}"}}));
        dir.write("data/key_values.json", R"({"version": "1.1.0"})");
    };
    run.measure(state, R"({"version": "1.0.0"})", patched, install);
}

BENCHMARK(startOverAnInstalledTable)
    ->ArgNames({"largest", "patch"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
/// A folder of 100,000 files that the installed table no longer vouches for: the update goes on at once, and the time
/// is that of the deletion, which runs beside it.
void discardHundredThousandFiles(benchmark::State& state)
{
    UpdateRun run;
    run.site.publish("1.1.0", {{"a", "A"}});
    const LogCapture log;
    const TempDir dir;
    dir.write("package/info.json", R"({"version": "1.0.0"})");
    dir.write("package/files.json", "{}");
    const auto data = dir.path() / "data";
    const auto old = dir.write(data / "update_root/updateInfo.zip", "junk").parent_path() / "old";
    std::filesystem::create_directories(old);
    for (int file = 0; file < 100'000; ++file)
        std::ofstream(old / std::to_string(file)) << 'x';
    UpdateClient client(dir.path());

    Clock::duration longestFrame{};
    for ([[maybe_unused]] auto iteration : state) {
        const auto began = Clock::now();
        client.beginUpdate();
        while (!client.hasStopped() || std::filesystem::exists(data / "vek_discarded")) {
            const auto start = Clock::now();
            client.frame();
            longestFrame = std::max(longestFrame, Clock::now() - start);
            ++state.counters["frames"].value;
            if (client.hasStopped() && state.counters["update_ms"] == 0)
                state.counters["update_ms"] = std::chrono::duration<double, std::milli>(Clock::now() - began).count();
            std::this_thread::sleep_until(start + std::chrono::microseconds(16'667));
        }
    }
    if (!client.isDone || readTree(data / "update_root").size() != 2)
        state.SkipWithError("the update did not leave the server's files alone in place");
    state.counters["longest_frame_ms"] = std::chrono::duration<double, std::milli>(longestFrame).count();
}

/// The program, installed in a folder of its own with settings that lead to the site, started on an empty data folder.
struct InstalledClient {
    InstalledClient()
    {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        installClient(dir, site, R"({"version": "1.0.0"})", gLogger::ERROR);
    }

    ChildProcess start() const
    {
        return {dir.path() / "bin/moru",
                {"--settings", dir.path() / "settings.json", "--data-dir", dir.path() / "data"}};
    }

    TempDir dir;
    const std::filesystem::path root = dir.path() / "data/update_root";
    UpdateSite site;
};

/// Tells once the program runs whether the work to quit during has begun, and after the quit whether it had ended.
struct WorkMarks {
    std::function<bool(const ChildProcess& client)> hasBegun;
    std::function<bool()> hadEnded = [] { return false; };
};

/// Each iteration serves the list, starts the program, waits until the work has begun, and times from SIGTERM to the
/// program's end.
void measureQuit(benchmark::State& state, const std::function<WorkMarks(InstalledClient& installed)>& serve)
{
    Clock::duration longest{};
    for ([[maybe_unused]] auto iteration : state) {
        InstalledClient installed;
        const WorkMarks marks = serve(installed);
        ChildProcess client = installed.start();
        if (!marks.hasBegun(client)) {
            state.SkipWithError("the work never began");
            break;
        }
        const auto quitting = Clock::now();
        client.signal(SIGTERM);
        if (client.wait(PATIENCE) != 0)
            state.SkipWithError("the program did not exit as asked");
        const auto took = Clock::now() - quitting;
        if (marks.hadEnded())
            state.SkipWithError("the work had ended before the quit");
        longest = std::max(longest, took);
        state.SetIterationTime(std::chrono::duration<double>(took).count());
    }
    state.counters["longest_ms"] = std::chrono::duration<double, std::milli>(longest).count();
}

/// The check is under way once the first entry's file has been read, and has ended once the last one's has.
WorkMarks checkMarks(const ListEnds& ends)
{
    auto firstRead = std::make_shared<OpenWatch>(ends.first);
    auto lastRead = std::make_shared<OpenWatch>(ends.last);
    return {[firstRead](const ChildProcess& /*client*/) { return firstRead->wait(); },
            [lastRead] { return lastRead->opens() > 0; }};
}

void quitWhileTheLongestScriptListIsChecked(benchmark::State& state)
{
    measureQuit(state, [](InstalledClient& installed) {
        return checkMarks(serveLongestScriptList(installed.site, installed.root));
    });
}

void quitWhileTheLongestFileTableIsChecked(benchmark::State& state)
{
    measureQuit(state, [](InstalledClient& installed) {
        return checkMarks(serveLongestFileTable(installed.site, installed.root));
    });
}

/// Quit as soon as the work that reads the list has begun.
void quitWhileTheLongestScriptListIsRead(benchmark::State& state)
{
    measureQuit(state, [](InstalledClient& installed) {
        serveLongestListToRead(installed.site);
        return WorkMarks{[&site = installed.site](const ChildProcess& client) {
            return awaitListReading(site, client.id().value()) != 0;
        }};
    });
}

/// The boot screen drawn at 60 frames a second, as the client draws it, from its first frame until the check of the
/// longest script list has come to its end: the longest gap between the starts of two frames.
void framesWhileTheBootChecksTheLongestScriptList(benchmark::State& state)
{
    UpdateRun run;
    Clock::duration longest{};
    double frames = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const TempDir dir;
        OpenWatch lastRead(serveLongestScriptList(run.site, dir.path() / "data/update_root").last);
        Client app(GameOptions{.dataDir = dir.path() / "data"});
        app.game().startup();
        app.drawEveryFrame();
        app.step();
        for (auto previous = Clock::now(); lastRead.opens() == 0; ++frames) {
            std::this_thread::sleep_until(previous + std::chrono::microseconds(16'667));
            const auto now = Clock::now();
            longest = std::max(longest, now - previous);
            previous = now;
            app.step();
        }
    }
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
    state.counters["longest_gap_ms"] = std::chrono::duration<double, std::milli>(longest).count();
}

BENCHMARK(patchThousandSmallFiles)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(installArchiveOf200MB)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(discardHundredThousandFiles)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(quitWhileTheLongestScriptListIsChecked)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(quitWhileTheLongestFileTableIsChecked)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(quitWhileTheLongestScriptListIsRead)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(framesWhileTheBootChecksTheLongestScriptList)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace moru::test
