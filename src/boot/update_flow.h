/// Decides, before login, whether the client may go on, must quit or must first patch itself, and does the patching.
#pragma once

#include "boot/extension_archives.h"
#include "boot/patcher.h"

namespace moru {

struct UpdateProgress {
    /// From 0 to 1.
    double percent = 0;
};

struct UpdateCallbacks {
    /// Once, when it is known whether files have to be fetched.
    std::function<void(bool needsUpdate)> onUpdateStart = [](bool) {};
    std::function<void(UpdateProgress)> onUpdateProgress = [](UpdateProgress) {};
    /// Before the alert that the app is too old.
    std::function<void(const std::string& message)> onUpdateError = [](const std::string&) {};
    /// After the last file, or when the server offers no patching at all.
    Continuation onUpdateFinish = [] {};
    Continuation onExtendZipStart = [] {};
    /// Once the extension archive has been unpacked over the folder; the flow goes on when `then` is called.
    std::function<void(const Continuation& then)> onExtendZipUnpacked = [](const Continuation& then) { then(); };
    /// Once the last patched file is in place and the server's table installed, before `onUpdateFinish`, which
    /// `then` calls.
    std::function<void(const Continuation& then)> onPatched = [](const Continuation& then) { then(); };
};

/// Every failure ends in an alert whose button ends the application; no continuation runs after it.
class UpdateFlow {
public:
    explicit UpdateFlow(UpdateContext& context);

    void getServerConfig(const Continuation& cont);

    /// The gate: continues only when the server is open and runs the installed version.
    void checkIsMaintenanceAndVersion(const Continuation& cont);

    /// In the background the flow stops after `onUpdateStart`, and the caller works through the plan of `patcher()`.
    void update(UpdateCallbacks callbacks, bool inBackground = false);

    /// The package check that `update` begins with, as a step of its own, then the continuation. The boot scene runs
    /// it before the script list, since an app upgrade discards the folder and would take the list's files with it.
    /// Without an update server nothing is checked, as `update` checks nothing then.
    void checkPackage(const Continuation& then);

    Patcher& patcher() { return _patcher; }
    bool isExtendZipWanted() const { return _extendZip.isWanted(); }

private:
    void checkVersion();
    void discardOutdatedFolder(const Continuation& then);
    void letGo(std::shared_ptr<const FileTable> table);
    void forgetTable();
    void deleteDiscarded();
    void decide();
    bool isAppTooOld() const;
    void stopForOldApp();
    void start(bool needsUpdate);
    void askBeforeUsingMobileData();
    void downloadNext();

    UpdateContext& _context;
    UpdateHttp _http;
    Patcher _patcher;
    ExtendZip _extendZip;
    UpdateCallbacks _callbacks;
    bool _inBackground = false;
    Subscription _folderCheck;
    Subscription _tableRelease;
    Subscription _deletion;
};

} // namespace moru
