/// The two archives of content that is too large for the app package.
#pragma once

#include "boot/archive_installer.h"

namespace moru {

/// The archive that the update flow fetches, once, when the server asks for it.
class ExtendZip {
public:
    explicit ExtendZip(UpdateContext& context) : _context(context), _installer(context) {}

    bool isWanted() const;
    /// The progress is a fraction from 0 to 1.
    void downloadExtentZip(std::function<void(double percent)> progress, Continuation done);
    /// Deletes the download of an archive that was recorded as unpacked just before an interruption.
    void removeLeftover() const;

private:
    void report(int percentage) const;

    UpdateContext& _context;
    ArchiveInstaller _installer;
    int _nextReport = 0;
};

/// The archive that a screen may ask for while the game runs.
class Expansion {
public:
    explicit Expansion(UpdateContext& context) : _context(context), _http(context), _installer(context) {}

    void download(const ByteProgress& progress, Continuation done);
    void doDownload(const ArchiveInfo& info, const ByteProgress& progress, Continuation done);
    void getConfig(std::function<void(const JsonView&)> cb);

private:
    UpdateContext& _context;
    UpdateHttp _http;
    ArchiveInstaller _installer;
};

} // namespace moru
