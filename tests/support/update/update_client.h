/// One start of a client, as far as the update flow needs one: no screen, and a device that the test controls.
#pragma once

#include "boot/update_flow.h"
#include "support/recording_device.h"
#include "tool/json_view.h"

namespace moru::test {

struct UpdateClient {
    /// The folder holds the package's description in "package" and the writable path in "data".
    explicit UpdateClient(const std::filesystem::path& folder)
        : platform(folder / "data", std::make_unique<RecordingDevice>(), std::make_unique<host::SilentAudio>()),
          context(platform, scheduler, PackageInfo::load(folder),
                  {.quit = [this] { hasQuit = true; },
                   .exitGame = [this] { hasExited = true; },
                   .clientIP = [] { return "10.0.0.7"; }})
    {}

    void frame()
    {
        platform.poll();
        scheduler.advance(1.0 / 60);
    }

    /// Begins the update; `isDone` is set where the boot scene would hand over.
    void beginUpdate()
    {
        flow.update({
            .onUpdateStart = [this](bool needsUpdate) { isDone = !needsUpdate; },
            .onUpdateProgress = [this](UpdateProgress step) { progress.push_back(step.percent); },
            .onUpdateFinish = [this] { isDone = true; },
        });
    }

    bool hasStopped() { return isDone || platform.alerts().current() != nullptr; }

    host::Platform platform;
    RecordingDevice& device = dynamic_cast<RecordingDevice&>(platform.device());
    host::Scheduler scheduler;
    UpdateContext context;
    UpdateFlow flow{context};

    std::vector<double> progress;
    bool isDone = false;
    bool hasQuit = false;
    bool hasExited = false;
};

} // namespace moru::test
