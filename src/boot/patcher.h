/// Brings the patched files in line with the server's file table, in steps that may be interrupted anywhere.
#pragma once

#include "boot/progress_file.h"
#include "boot/update_http.h"

#include <deque>

namespace moru {

/// The files that differ from the server's.
struct PatchPlan {
    std::deque<PlacedEntry> pending;
    std::vector<FileEntry> finished;

    int done() const { return static_cast<int>(finished.size()); }
    int total() const { return done() + static_cast<int>(pending.size()); }
    double percent() const { return static_cast<double>(done()) / total(); }
};

class Patcher {
public:
    explicit Patcher(UpdateContext& context);

    /// Fetches the server's table and makes the plan. When nothing differs, the server's version is recorded.
    void compare(const Continuation& then);
    const PatchPlan& plan() const { return _plan; }

    /// Fetches, checks and records the first pending file. Without an error callback, a failure shows its alert.
    void fetchNext(const Continuation& then, RequestFailed onError = {});

    /// With nothing pending: makes the server's table and version the installed ones.
    void install(const Continuation& then);

    /// Makes the next start compare afresh.
    void forgetProgress() const { _progress.clear(); }
    /// Deletes the staged table and the progress file, installing nothing.
    void cleanUp();

    /// The next percentage to report to the analytics, once it has been reached. Each is handed out once.
    std::optional<int> takeMilestone(double percentage);

private:
    void adopt(PatchPlan plan);
    void recordVersion();

    UpdateContext& _context;
    UpdateHttp _http;
    ProgressFile _progress;
    PatchPlan _plan;
    std::optional<int> _tga_log_i;
    Subscription _task;
};

} // namespace moru
