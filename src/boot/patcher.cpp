#include "boot/patcher.h"

#include "boot/update_url_mgr.h"
#include "host/storage/files.h"
#include "host/storage/md5.h"

#include <utility>

namespace moru {
namespace {

constexpr int MILESTONE_STEP = 10;

/// Checked at each use, since a link may take the staging folder's place while the update runs.
std::filesystem::path stagedTable(const UpdateRoot& root)
{
    root.checkFolders();
    return root.stagedTablePath();
}

/// Works on files alone, so it can run off the main thread, which none of them may hold: each may be megabytes long.
/// Every path of the server's table is checked before anything is fetched, and each is resolved here once; the
/// progress file's lines are only looked up by those paths. A quit waits for it, so it looks at the stop request
/// between the tables, each of which can take most of a second to read, and between entries: a table may list
/// hundreds of thousands.
PatchPlan makePlan(const UpdateRoot& root, const std::shared_ptr<const FileTable>& keptTable,
                   const ProgressFile& progressFile, bool wasInterrupted, const std::stop_token& stop)
{
    const FileTable progress = progressFile.load(stop);
    const auto installedTable = root.tableKeptOrRead(keptTable, stop);
    const FileTable& installed = *installedTable;
    if (stop.stop_requested())
        return {};
    const FileTable packaged = wasInterrupted ? root.package().loadFileTable() : FileTable{};

    PatchPlan plan;
    for (const auto& [path, md5] : unpackFileTable(stagedTable(root), stop)) {
        if (stop.stop_requested())
            return {};
        auto placed = root.place({path, md5});
        const FileEntry& entry = placed.entry;
        const auto isInPlace = [&] {
            return std::filesystem::exists(placed.file) ? host::md5file(placed.file, stop) == entry.md5
                                                        : lists(packaged, entry);
        };
        // An update that was cut off, perhaps towards another version, may have changed any file.
        if (lists(installed, entry) && (!wasInterrupted || isInPlace()))
            continue;
        // After a loss of power a line can outlive the file it speaks of.
        if (lists(progress, entry) && host::md5file(placed.file, stop) == entry.md5)
            plan.finished.push_back(entry);
        else
            plan.pending.push_back(std::move(placed));
    }
    return plan;
}

} // namespace

Patcher::Patcher(UpdateContext& context) : _context(context), _http(context), _progress(context.root.folder()) {}

void Patcher::compare(const Continuation& then)
{
    const auto url = update_url_mgr::getRealURL(_context.patchSite(), FILE_TABLE_NAME, _context.config.gVersion);
    const auto onTable = [this, then] {
        const auto plan = std::make_shared<PatchPlan>();
        auto work = [plan, &root = _context.root, kept = _context.root.keptTable(), progress = _progress,
                     wasInterrupted = _context.root.flag(update_key::IS_PATCHING)](const std::stop_token& stop) {
            *plan = makePlan(root, kept, progress, wasInterrupted, stop);
        };
        _task = _context.inBackground(std::move(work), [this, plan, then] {
            adopt(std::move(*plan));
            then();
        });
    };
    _http.download(url, _context.root.stagedTable(), std::nullopt, onTable, _http.errorAlertOn(url), Transfer::Small);
}

void Patcher::adopt(PatchPlan plan)
{
    _plan = std::move(plan);
    if (_plan.total() == 0)
        return recordVersion();
    _context.root.setFlag(update_key::IS_PATCHING, true);
    _progress.restart(_plan.finished);
    const int doneTenths = (_plan.done() * MILESTONE_STEP + _plan.total() - 1) / _plan.total();
    _tga_log_i = doneTenths * MILESTONE_STEP;
}

void Patcher::fetchNext(const Continuation& then, RequestFailed onError)
{
    const FileEntry entry = _plan.pending.front().entry;
    const auto url = update_url_mgr::getRealURL(_context.patchSite(), entry.path, entry.md5);
    const auto onSaved = [this, entry, then] {
        _progress.append(entry);
        _plan.pending.pop_front();
        _plan.finished.push_back(entry);
        then();
    };
    // Reached anew: a folder on the way may have become a link since the plan was made.
    _http.download(url, _context.root.fileAt(entry.path), entry.md5, onSaved,
                   onError ? std::move(onError) : _http.errorAlertOn(url));
}

void Patcher::install(const Continuation& then)
{
    // The files reach the disk before the records that vouch for them. Waiting for each as it came would be slow.
    auto flush = [&root = _context.root, files = _plan.finished](const std::stop_token& stop) {
        const auto folder = root.openFolder();
        for (const FileEntry& entry : files)
            if (!stop.stop_requested())
                folder.place(entry.path).sync();
        root.stagedTable().sync();
    };
    _task = _context.inBackground(std::move(flush), [this, then] {
        _context.root.stagedTable().renameTo(_context.root.installedTable());
        recordVersion();
        then();
    });
}

void Patcher::recordVersion()
{
    _context.root.setText(update_key::VERSION, _context.config.gVersion);
    cleanUp();
    _context.root.setFlag(update_key::IS_PATCHING, false);
}

void Patcher::cleanUp()
{
    _context.root.removeStaging();
    _progress.clear();
    _tga_log_i.reset();
}

std::optional<int> Patcher::takeMilestone(double percentage)
{
    if (!_tga_log_i || *_tga_log_i > percentage)
        return std::nullopt;
    return std::exchange(*_tga_log_i, *_tga_log_i + MILESTONE_STEP);
}

} // namespace moru
