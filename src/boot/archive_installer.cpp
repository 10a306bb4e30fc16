#include "boot/archive_installer.h"

#include "host/storage/files.h"
#include "host/storage/md5.h"
#include "host/storage/zip_archive.h"
#include "tool/logger.h"

namespace moru {

void ArchiveInstaller::install(ArchiveJob job)
{
    _job = std::move(job);
    _file = _context.root.resolve(_job.file);
    // Only a regular file that has no other name is continued. One that has another name as well (a hard link)
    // belongs to someone else too, and appending to it would change their file; a FIFO or a device is no download.
    std::error_code missing;
    const auto status = std::filesystem::symlink_status(_file, missing);
    if (std::filesystem::exists(status) &&
        (!std::filesystem::is_regular_file(status) || std::filesystem::hard_link_count(_file, missing) > 1)) {
        gLogger::warn(_file.string(), "is not a file of its own, so it is fetched anew rather than continued");
        host::remove(_file);
    }
    const auto present = static_cast<std::int64_t>(host::getFileSize(_file));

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
    _download.emplace(_context, _job.url, _file, onComplete, onProgress, onError, present, _job.info.size).start();
}

void ArchiveInstaller::verify()
{
    const auto md5 = std::make_shared<std::optional<std::string>>();
    _task =
        _context.inBackground([md5, file = _file](const std::stop_token& stop) { *md5 = host::md5file(file, stop); },
                              [this, md5] { *md5 == _job.info.md5 ? unpack() : discard("md5 error"); });
}

void ArchiveInstaller::unpack()
{
    setExtracting(true);
    auto work = [&root = _context.root, file = _file, destination = _job.destination](const std::stop_token& stop) {
        const host::ZipArchive archive(file);
        for (const auto& entry : archive.entries())
            root.resolve(destination + entry.name);
        archive.extractTo(root.folder() / destination, stop);
    };
    _task = _context.platform.tasks().run(std::move(work), [this](const std::optional<std::string>& failure) {
        _context.guard([&] { failure ? discard(*failure) : finish(); });
    });
}

void ArchiveInstaller::finish()
{
    _job.recordInstalled();
    setExtracting(false);
    host::remove(_file);
    // A copy, since it may start the next job.
    Continuation{_job.done}();
}

void ArchiveInstaller::discard(std::string_view reason)
{
    host::remove(_file);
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
