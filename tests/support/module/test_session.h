/// A session without any screen, against a FakeServer.
#pragma once

#include "host/platform.h"
#include "module/session/session.h"
#include "module/shell/shell.h"
#include "support/module/fake_server.h"
#include "support/recording_device.h"
#include "support/temp_dir.h"

namespace moru::test {

/// Remembers what the stores asked to be shown.
struct RecordingShell final : Shell {
    void tellMe(const std::string& text) override { toasts.push_back(text); }
    void showMessage(const std::string& text) override { messages.push_back(text); }
    void showReward(const RewardShow& reward) override { rewards.push_back(reward); }
    // openNotice(2) is kept as "advert 2", in the same list as the update notes, so the order
    // between the two can be checked.
    void openNotice(int type) override { notices.push_back("advert " + std::to_string(type)); }
    void openVersionDesc() override { notices.emplace_back("update notes"); }
    std::string clientIp() const override { return ip; }
    // Stays 0 however far the test moves the device's clock.
    std::int64_t gEnterForegroundTS() const override { return 0; }

    std::vector<std::string> toasts;
    std::vector<std::string> messages;
    std::vector<RewardShow> rewards;
    std::vector<std::string> notices;
    std::string ip;
};

// The order of the members matters: the platform needs the folder, and the session needs the
// platform, the shell and the server. Destruction runs backwards, so the session ends while all
// that it refers to still exists.
struct TestSession {
    TempDir folder;
    host::Platform platform{folder.path(), std::make_unique<RecordingDevice>(), std::make_unique<RecordingAudio>()};
    // The platform owns the device; this is a typed view of it, through which a test sets answers
    // and reads records.
    RecordingDevice& device = dynamic_cast<RecordingDevice&>(platform.device());
    RecordingShell ui;
    FakeServer peer;
    Session session{platform, ui, peer.socketFactory()};
};

} // namespace moru::test
