/*
 * Hands two optional archives to an installer each and records their state in the update root, so
 * that a later start knows what is already unpacked. The package describes both archives; if the
 * description is missing, ExtendZip fails, while Expansion simply carries on. The installed flags
 * are set while the archive is still on disk, which is why removeLeftover() may find one to
 * delete.
 */
#include "boot/extension_archives.h"

#include "boot/analytics.h"
#include "boot/update_url_mgr.h"
#include "tool/settings.h"

#include <algorithm>
#include <utility>

namespace moru {
namespace {

constexpr int REPORT_STEP = 10;

std::string downloadPath(const ArchiveInfo& info)
{
    return "tmp/" + info.name;
}

} // namespace

bool ExtendZip::isWanted() const
{
    // The server's switch alone is not enough: once the flag records an unpacked archive, it is
    // not wanted again.
    return _context.config.gIsExtendZip && !_context.root.flag(update_key::HAS_EXTEND_ZIP);
}

void ExtendZip::downloadExtentZip(std::function<void(double)> progress, Continuation done)
{
    const auto& info = _context.root.package().extend_info;
    if (!info)
        return _context.fail("the server asks for an extension archive, and the package describes none");

    const auto onProgress = [this, progress](std::int64_t present, std::int64_t total) {
        // The cap holds the fraction at 1 if more bytes are present than the total.
        const double percent = std::min(1.0, static_cast<double>(present) / static_cast<double>(total));
        progress(percent);
        // Reports at most one step a call, and the step instead of the real percentage: if the
        // first call comes at 37, it reports 0, and the next three report 10, 20 and 30.
        if (percent * 100 >= _nextReport)
            report(std::exchange(_nextReport, _nextReport + REPORT_STEP));
    };
    _installer.install({
        .url = update_url_mgr::getExtendZipURL(_context.config, info->name),
        .info = *info,
        .file = downloadPath(*info),
        .onProgress = onProgress,
        .onDownloaded = [this] { report(100); },
        .recordInstalled = [this] { _context.root.setFlag(update_key::HAS_EXTEND_ZIP, true); },
        .done = std::move(done),
    });
}

void ExtendZip::removeLeftover() const
{
    const UpdateRoot& root = _context.root;
    // Without the flag the file may be a partial download that can still be continued, so it
    // stays.
    if (!root.package().extend_info || !root.flag(update_key::HAS_EXTEND_ZIP))
        return;
    const auto path = downloadPath(*root.package().extend_info);
    root.resolve(path);
    if (const auto file = root.openFolder().find(path))
        file->remove();
}

void ExtendZip::report(int percentage) const
{
    if (_context.isQQGame())
        sendDownloadEvent(_context, "dl_zip", percentage, settings().isQQGameFirstRun);
}

void Expansion::download(const ByteProgress& progress, Continuation done)
{
    const auto& info = _context.root.package().exp_info;
    if (!info || _context.root.flag(update_key::HAS_EXPANSION))
        return done();
    doDownload(*info, progress, std::move(done));
}

void Expansion::doDownload(const ArchiveInfo& info, const ByteProgress& progress, Continuation done)
{
    using namespace update_key;
    UpdateRoot& root = _context.root;
    const auto onProgress = [&root, progress](std::int64_t present, std::int64_t total) {
        // The stored number counts downloaded bytes. While the extracting flag is set it is left
        // alone, and only the caller hears of the progress.
        if (!root.flag(EXPANSION_EXTRACTING))
            root.setNumber(EXPANSION_PROGRESS, present);
        progress(present, total);
    };
    const auto recordInstalled = [&root] {
        root.setFlag(HAS_EXPANSION, true);
        // The count belongs to a download under way, so it goes back to 0 here just as it does
        // when the archive is discarded.
        root.setNumber(EXPANSION_PROGRESS, 0);
    };
    // The step captures this call's parameters and locals by reference, so it relies on being run
    // before guard returns.
    _context.guard([&] {
        // The version is part of the file name, so a partial download of one version is not
        // continued with the bytes of another.
        _installer.install({
            .url = update_url_mgr::getExpansionURL(_context.config, root.package().version),
            .info = info,
            .file = "tmp_exp/expansion." + root.package().version + ".zip",
            .extractingKey = EXPANSION_EXTRACTING,
            .onProgress = onProgress,
            .onDiscarded = [&root] { root.setNumber(EXPANSION_PROGRESS, 0); },
            .recordInstalled = recordInstalled,
            .done = std::move(done),
        });
    });
}

void Expansion::getConfig(std::function<void(const JsonView&)> cb)
{
    const auto url = update_url_mgr::getExpansionConfigURL(_context.config, _context.platform.device().time());
    _http.getConfigData(url, std::move(cb), _http.errorAlertOn(url));
}

} // namespace moru
