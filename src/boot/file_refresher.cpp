#include "boot/file_refresher.h"

#include "boot/update_url_mgr.h"
#include "host/storage/md5.h"
#include "tool/json_view.h"
#include "tool/settings.h"

#include <map>
#include <utility>

namespace moru {
namespace {

using update_url_mgr::getRealURL;

/// The entries whose file has other content than they list, by then: what an earlier entry fetches is what a later one
/// for the same file finds. Reads files only, so it can run off the main thread, and each of them once, however often
/// the list names it. A quit waits for it, so it looks at the stop request between entries.
std::deque<PlacedEntry> outdated(const UpdateRoot& root, std::deque<FileEntry> entries, FileRefresher::Absent absent,
                                 const std::stop_token& stop)
{
    std::map<std::filesystem::path, std::optional<std::string>> contents;
    std::deque<PlacedEntry> pending;
    for (FileEntry& entry : entries) {
        if (stop.stop_requested())
            return {};
        auto placed = root.place(std::move(entry));
        std::error_code missing;
        if (absent == FileRefresher::Absent::Left && !std::filesystem::is_regular_file(placed.file, missing))
            continue;
        auto [content, isFirst] = contents.try_emplace(placed.file);
        if (isFirst)
            content->second = host::md5file(placed.file, stop);
        const bool isInPlace = content->second == placed.entry.md5;
        content->second = placed.entry.md5;
        if (!isInPlace)
            pending.push_back(std::move(placed));
    }
    return pending;
}

/// The server's script list as it came.
struct ScriptList {
    std::string url;
    std::string body;
    bool isJson = true;

    /// A JSON value other than an array lists nothing.
    std::deque<FileEntry> read(const std::stop_token& stop)
    {
        std::optional<JsonDocument> list;
        try {
            list.emplace(url, body, stop);
        } catch (const DataError&) {
            isJson = false;
            return {};
        }
        std::deque<FileEntry> entries;
        if (!list->root().isArray())
            return entries;
        for (const JsonView& entry : list->root().elements()) {
            if (stop.stop_requested())
                throw ReadingStopped(url + ": reading stopped");
            entries.push_back({entry.get<std::string>("url"), readMd5(entry["md5"])});
        }
        return entries;
    }
};

} // namespace

FileRefresher::FileRefresher(UpdateContext& context, AddressOf addressOf, Absent absent)
    : _context(context), _http(context), _addressOf(std::move(addressOf)), _absent(absent)
{}

void FileRefresher::refresh(ListOf list, Continuation done)
{
    _done = std::move(done);
    const auto pending = std::make_shared<std::deque<PlacedEntry>>();
    auto work = [pending, &root = _context.root, list = std::move(list), absent = _absent](
                    const std::stop_token& stop) { *pending = outdated(root, list(stop), absent, stop); };
    _check = _context.inBackground(std::move(work), [this, pending] {
        _entries = std::move(*pending);
        fetchNext();
    });
}

void FileRefresher::fetchNext()
{
    if (_entries.empty())
        return std::exchange(_done, {})();
    const FileEntry& next = _entries.front().entry;
    // Reached anew: a folder on the way may have become a link since the list was checked.
    _http.download(_addressOf(next), _context.root.fileAt(next.path), next.md5, [this] {
        _entries.pop_front();
        fetchNext();
    });
}

UpdateMgr::UpdateMgr(UpdateContext& context)
    : _context(context), _http(context), _refresher(context, [&context](const FileEntry& entry) {
          return update_url_mgr::getScriptURL(entry.path, context.platform.device().time());
      })
{}

void UpdateMgr::check_update_scripts(const Continuation& cb)
{
    if (std::exchange(_is_done, true) || settings().SERVER_CONFIG_URL.empty())
        return cb();

    const auto url = update_url_mgr::getScriptURL("update_scripts.json", _context.platform.device().time());
    _http.get(url, [this, url, cb](const std::string& body) { download_update_scripts(url, body, cb); });
}

void UpdateMgr::download_update_scripts(const std::string& url, const std::string& body, const Continuation& cb)
{
    // Read with the check, off the main thread: a list may be megabytes long. Its entries stay for a second check.
    const auto list = std::make_shared<ScriptList>(ScriptList{.url = url, .body = body});
    _refresher.refresh([list, entries = _entries](const std::stop_token& stop) { return *entries = list->read(stop); },
                       [this, list, cb] {
                           if (!list->isJson)
                               _context.platform.device().sendMsgToServer("[update scripts]invalid json string, " +
                                                                          list->body);
                           cb();
                       });
}

void UpdateMgr::recheck_update_scripts(const Continuation& cb)
{
    _refresher.refresh([entries = _entries](const std::stop_token& /*stop*/) { return *entries; }, cb);
}

PatchRepair::PatchRepair(UpdateContext& context)
    : _context(context),
      _refresher(
          context,
          [&context](const FileEntry& entry) { return getRealURL(context.patchSite(), entry.path, entry.md5); },
          FileRefresher::Absent::Left)
{}

void PatchRepair::run(Continuation done)
{
    const auto patched = [&root = _context.root, kept = _context.root.keptTable()](const std::stop_token& stop) {
        std::deque<FileEntry> entries;
        if (!kept && !std::filesystem::exists(root.installedTablePath()))
            return entries;
        const auto table = root.tableKeptOrRead(kept, stop);
        for (const auto& [path, md5] : *table)
            entries.push_back({path, md5});
        return entries;
    };
    _refresher.refresh(patched, std::move(done));
}

} // namespace moru
