/// What a thread or a process has done, as the system counts it: CPU time used, memory filled and bytes read. A busy
/// machine does not stretch these as it stretches the wall clock, so a test judges by them where it would otherwise
/// time.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace moru::test {

/// The CPU time of the calling thread.
std::chrono::nanoseconds threadCpuTime();

/// "12.5 ms of CPU time", for a failure's message.
std::string cpuText(std::chrono::nanoseconds time);

struct ThreadTime {
    pid_t id = 0;
    std::string name;
    std::chrono::nanoseconds cpu{};
};

/// The threads of the process as they are now, with the CPU time that each has used. A thread that has ended is not
/// among them.
std::vector<ThreadTime> threadTimes(pid_t process);

/// The memory of the process that is in use now, in bytes. 0 once it has ended.
std::uint64_t residentBytes(pid_t process);

/// The bytes that this process has read from files, pipes and sockets since it began.
std::uint64_t bytesRead();

/// The most CPU time that one frame took of the thread that stepped it: what the frame itself did there, however
/// long the machine kept it waiting.
class LongestFrame {
public:
    void step(const std::function<void()>& frame);
    std::chrono::nanoseconds get() const { return _longest; }

private:
    std::chrono::nanoseconds _longest{};
};

} // namespace moru::test
