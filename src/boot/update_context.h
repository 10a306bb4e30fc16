/// What every step of the update flow shares: the host, the installed state, the server's word, and the way to fail.
#pragma once

#include "boot/server_config.h"
#include "boot/update_root.h"
#include "boot/update_url_mgr.h"
#include "data/cfg_channel.h"
#include "host/action/scheduler.h"
#include "host/platform.h"

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

namespace moru {

using Continuation = std::function<void()>;

/// What the flow needs of the application around it.
struct UpdateShell {
    /// Ends the application at once.
    Continuation quit;
    /// The game's own, orderly exit.
    Continuation exitGame;
    /// The client's address as the client-info endpoint sees it, or "".
    std::function<std::string()> clientIP;
    std::string buildChannel = VekGetChannelID();
    /// How long a small request may take in all, and how long a download may crawl before it is cut off.
    std::chrono::seconds timeout{30};
};

enum class VersionKind { PACKAGE_VERSION = 1, UPDATE_VERSION, SERVER_VERSION };

enum class RequestError {
    /// The response has a bad status.
    HTTP_CODE_ERROR = 0,
    /// There is no response.
    HTTP_REQ_ERROR = 1,
    /// The body is too large, has the wrong MD5 or cannot be stored.
    CONTENT_ERROR = 2,
};

struct UpdateContext {
    UpdateContext(host::Platform& platform, host::Scheduler& scheduler, PackageInfo package, UpdateShell shell);

    std::string version(VersionKind kind) const;
    /// The channel in update addresses: the host's override, or else the build's.
    std::string channelId() const;
    /// Where the files of the version that the server names are for this client.
    update_url_mgr::PatchSite patchSite() const { return {config, channelId(), platform.device().platform()}; }
    bool isOn(host::DevicePlatform kind) const { return platform.device().platform() == kind; }
    bool isQQGame() const { return shell.buildChannel == "vek_28111"; }

    /// An alert whose only button ends the application.
    void quitAlert(std::string_view titleKey, std::string message, Continuation beforeQuitting = {}) const;
    /// Logs the reason and shows the general failure alert.
    void fail(std::string_view reason) const;
    /// The alert for a failed request.
    void errorAlert(RequestError kind, int code, std::string_view url) const;
    /// Runs a step of the flow. Bad data or a failing disk ends it in the general failure alert.
    void guard(const Continuation& step) const;
    /// Runs the work off the main thread, then the continuation as a guarded step. A failure ends in the same alert.
    Subscription inBackground(host::BackgroundTasks::Work work, Continuation then) const;

    host::Platform& platform;
    host::Scheduler& scheduler;
    UpdateShell shell;
    UpdateRoot root;
    ServerConfig config;
};

} // namespace moru
