/// The real moru_devserver, on a free port and with keys of its own.
#pragma once

#include "support/child_process.h"
#include "support/temp_dir.h"
#include "tool/settings.h"

namespace moru::test {

class DevServerProcess {
public:
    /// Returns once the server listens, with settings() pointing at it until this object ends. `options` come after
    /// "--seed 67 --partner-delay 0.2" and override those; see moru_devserver --help.
    explicit DevServerProcess(const std::vector<std::string>& options = {});
    /// Fails the test unless the server, if still running, ends cleanly.
    ~DevServerProcess();
    DevServerProcess(const DevServerProcess&) = delete;
    DevServerProcess& operator=(const DevServerProcess&) = delete;

    int port() const { return _port; }
    /// The same settings as a file, for a client in another process.
    std::filesystem::path settingsFile() const { return _folder.path() / "settings.json"; }
    /// There once "battleOver" has been announced. Rooms are numbered from 1.
    std::filesystem::path matchFile(int roomId) const;

    /// Ends it without warning, as a crash would.
    void kill();

private:
    TempDir _folder;
    ChildProcess _process;
    int _port = 0;
    bool _isKilled = false;
    Settings _settingsBefore = settings();
};

} // namespace moru::test
