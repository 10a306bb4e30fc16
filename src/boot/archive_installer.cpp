#include "boot/archive_installer.h"

#include "host/storage/md5.h"
#include "host/storage/zip_archive.h"
#include "tool/logger.h"

namespace moru {
namespace {

/// The folder that a destination such as "lang/" names, or the update folder for "".
host::Folder destinationFolder(const UpdateRoot& root, std::string_view destination)
{
    if (destination.ends_with('/'))
        destination.remove_suffix(1);
    return root.openFolder().below(destination);
}

} // namespace

void ArchiveInstaller::install(ArchiveJob job)
{
    _job = std::move(job);
    _context.root.resolve(_job.file);
    _file = _context.root.fileAt(_job.file);
    // Only a regular file that has no other name is continued. One that has another name as well (a hard link)
    // belongs to someone else too, and appending to it would change their file; a FIFO or a device is no download.
    const auto status = _file->status();
    const bool isOwn = status && S_ISREG(status->st_mode) && status->st_nlink == 1;
    if (status && !isOwn) {
        gLogger::warn(_file->path().string(), "is not a file of its own, so it is fetched anew rather than continued");
        _file->remove();
    }
    const auto present = isOwn ? static_cast<std::int64_t>(status->st_size) : 0;

    // It is checked once more: the flag does not say which archive was being unpacked.
    if (_context.root.flag(_job.extractingKey) && present == _job.info.size) {
        _job.onProgress(1, 1);
        return verify();
    }

    const auto onComplete = [this] {
        _job.onDownloaded();
        verify();
    };
    const auto onProgress = [this](std::int64_t received, std::int64_t startPos, bool /*isLast*/) {
        _job.onProgress(startPos + received, _job.info.size);
    };
    const auto onError = [this](RequestError kind, int code) { _context.errorAlert(kind, code, _job.url); };
    _download.emplace(_context, _job.url, *_file, onComplete, onProgress, onError, present, _job.info.size).start();
}

void ArchiveInstaller::verify()
{
    const auto md5 = std::make_shared<std::optional<std::string>>();
    _task =
        _context.inBackground([md5, file = *_file](const std::stop_token& stop) { *md5 = host::md5file(file, stop); },
                              [this, md5] { *md5 == _job.info.md5 ? unpack() : discard("md5 error"); });
}

void ArchiveInstaller::unpack()
{
    setExtracting(true);
    auto work = [&root = _context.root, file = _file->path(),
                 destination = _job.destination](const std::stop_token& stop) {
        const host::ZipArchive archive(file);
        for (const auto& entry : archive.entries())
            root.resolve(destination + entry.name);
        archive.extractTo(destinationFolder(root, destination), stop);
    };
    _task = _context.platform.tasks().run(std::move(work), [this](const std::optional<std::string>& failure) {
        _context.guard([&] { failure ? discard(*failure) : finish(); });
    });
}

void ArchiveInstaller::finish()
{
    _job.recordInstalled();
    setExtracting(false);
    _file->remove();
    // A copy, since it may start the next job.
    Continuation{_job.done}();
}

void ArchiveInstaller::discard(std::string_view reason)
{
    _file->remove();
    setExtracting(false);
    _job.onDiscarded();
    _context.fail(reason);
}

void ArchiveInstaller::setExtracting(bool isExtracting)
{
    if (!_job.extractingKey.empty())
        _context.root.setFlag(_job.extractingKey, isExtracting);
}

} // namespace moru
