/// Downloads a zip archive, checks its MD5 and unpacks it, without holding up the frame or the archive in memory.
#pragma once

#include "boot/download.h"

namespace moru {

using ByteProgress = std::function<void(std::int64_t present, std::int64_t total)>;

struct ArchiveJob {
    std::string url;
    ArchiveInfo info;
    /// Both are relative to the update root; the destination is empty or ends in "/".
    std::string file;
    std::string destination;
    /// The flag that is set while the archive is unpacked, if it has one.
    std::string_view extractingKey;

    ByteProgress onProgress;
    Continuation onDownloaded = [] {};
    /// The archive was of no use and has been deleted.
    Continuation onDiscarded = [] {};
    /// Runs while the archive is still there, so that an interruption repeats the unpacking and not the download.
    Continuation recordInstalled;
    Continuation done;
};

/// Every failure ends in an alert. After a failed request the partial file stays, for the next start to continue.
class ArchiveInstaller {
public:
    explicit ArchiveInstaller(UpdateContext& context) : _context(context) {}

    void install(ArchiveJob job);

private:
    void verify();
    void unpack();
    void finish();
    void discard(std::string_view reason);
    void setExtracting(bool isExtracting);

    UpdateContext& _context;
    ArchiveJob _job;
    std::optional<host::FilePlace> _file;
    std::optional<Download> _download;
    Subscription _task;
};

} // namespace moru
