#include "boot/file_refresher.h"

#include "boot/update_url_mgr.h"
#include "host/storage/md5.h"
#include "tool/json_view.h"
#include "tool/settings.h"

#include <utility>

namespace moru {

FileRefresher::FileRefresher(UpdateContext& context, AddressOf addressOf)
    : _context(context), _http(context), _addressOf(std::move(addressOf))
{}

void FileRefresher::refresh(std::deque<FileEntry> entries, Continuation done)
{
    std::erase_if(
        entries, [&](const FileEntry& entry) { return host::md5file(_context.root.resolve(entry.path)) == entry.md5; });
    _entries = std::move(entries);
    _done = std::move(done);
    fetchNext();
}

void FileRefresher::fetchNext()
{
    if (_entries.empty())
        return std::exchange(_done, {})();
    const FileEntry& entry = _entries.front();
    _http.download(_addressOf(entry), _context.root.resolve(entry.path), entry.md5, [this] {
        _entries.pop_front();
        fetchNext();
    });
}

UpdateMgr::UpdateMgr(UpdateContext& context)
    : _context(context), _http(context), _refresher(context, [&context](const FileEntry& entry) {
          return update_url_mgr::getScriptURL(context, entry.path);
      })
{}

void UpdateMgr::check_update_scripts(const Continuation& cb)
{
    if (std::exchange(_is_done, true) || settings().SERVER_CONFIG_URL.empty())
        return cb();

    const auto url = update_url_mgr::getScriptURL(_context, "update_scripts.json");
    _http.get(url, [this, url, cb](const std::string& body) {
        std::optional<JsonDocument> list;
        try {
            list.emplace(url, body);
        } catch (const DataError&) {
            _context.platform.device().sendMsgToServer("[update scripts]invalid json string, " + body);
            return cb();
        }
        download_update_scripts(list->root(), cb);
    });
}

void UpdateMgr::download_update_scripts(const JsonView& list, Continuation cb)
{
    std::deque<FileEntry> entries;
    if (list.isArray())
        for (const JsonView& entry : list.elements())
            entries.push_back({entry.get<std::string>("url"), readMd5(entry["md5"])});
    _refresher.refresh(std::move(entries), std::move(cb));
}

PatchRepair::PatchRepair(UpdateContext& context)
    : _context(context), _refresher(context, [&context](const FileEntry& entry) {
          return update_url_mgr::getRealURL(context, entry.path, entry.md5);
      })
{}

void PatchRepair::run(Continuation done)
{
    _context.guard([&] {
        const UpdateRoot& root = _context.root;
        std::deque<FileEntry> patched;
        if (std::filesystem::exists(root.installedTablePath()))
            for (const auto& [path, md5] : root.loadInstalledTable())
                if (std::filesystem::is_regular_file(root.resolve(path)))
                    patched.push_back({path, md5});
        _refresher.refresh(std::move(patched), std::move(done));
    });
}

} // namespace moru
