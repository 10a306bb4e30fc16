/*
 * Takes its figures from the thread's CPU clock and from /proc, so it depends on Linux. The
 * functions keep nothing between calls, while LongestFrame keeps the largest difference between
 * two clock readings taken around a frame.
 */
#include "support/work_done.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>

namespace moru::test {

namespace fs = std::filesystem;

std::chrono::nanoseconds threadCpuTime()
{
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

std::string cpuText(std::chrono::nanoseconds time)
{
    return fmt::format("{:.1f} ms of CPU time", std::chrono::duration<double, std::milli>(time).count());
}

std::vector<ThreadTime> threadTimes(pid_t process)
{
    std::vector<ThreadTime> threads;
    std::error_code ended;
    // With the error code, a process that has already gone gives an empty list instead of an
    // exception.
    for (const auto& task : fs::directory_iterator(fs::path("/proc") / std::to_string(process) / "task", ended)) {
        ThreadTime thread{.id = std::stoi(task.path().filename())};
        // The first figure is the time it has run, in nanoseconds. A thread that ends meanwhile leaves both empty.
        std::int64_t ran = 0;
        if (std::getline(std::ifstream(task.path() / "comm"), thread.name) &&
            std::ifstream(task.path() / "schedstat") >> ran) {
            thread.cpu = std::chrono::nanoseconds(ran);
            threads.push_back(std::move(thread));
        }
    }
    return threads;
}

std::uint64_t residentBytes(pid_t process)
{
    // The size of its memory and then the part that is in use, in pages.
    std::uint64_t size = 0;
    // Stays 0 when statm cannot be read. With pages of 4096 bytes, 1000 pages give 4096000.
    std::uint64_t pages = 0;
    std::ifstream(fs::path("/proc") / std::to_string(process) / "statm") >> size >> pages;
    return pages * static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE));
}

std::uint64_t bytesRead()
{
    std::ifstream figures("/proc/self/io");
    std::string name;
    std::uint64_t bytes = 0;
    // The file holds a name and a number on each line. The loop stops at "rchar:" with that line's
    // number in bytes.
    while (figures >> name >> bytes && name != "rchar:") {
    }
    return bytes;
}

// Counts only the calling thread, so work that the frame hands to other threads is left out.
void LongestFrame::step(const std::function<void()>& frame)
{
    const auto began = threadCpuTime();
    frame();
    _longest = std::max(_longest, threadCpuTime() - began);
}

} // namespace moru::test
