/// Runs long file work (digests, unpacking) off the main thread and reports its end on the main thread.
#pragma once

#include "tool/signal.h"

#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

namespace moru::host {

class BackgroundTasks {
public:
    using Work = std::function<void(const std::stop_token&)>;
    /// Gets the message of the exception that ended the work, or nothing when it succeeded.
    using Done = std::function<void(const std::optional<std::string>& failure)>;

    /// What the system calls the threads of the work, so that a profiler or a test tells them from the others.
    static constexpr const char* THREAD_NAME = "moru-files";

    /// Ending the subscription stops the work, waits for it and drops the report.
    Subscription run(Work work, Done done);

    void poll();

private:
    struct Task;

    std::vector<std::weak_ptr<Task>> _tasks;
};

} // namespace moru::host
