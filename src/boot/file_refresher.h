/// Fetches again those files of a list whose content is not the listed one: the script list, and the repair.
#pragma once

#include "boot/update_http.h"

#include <deque>

namespace moru {

/// Works through the list in order. A failure ends in an alert.
class FileRefresher {
public:
    using AddressOf = std::function<std::string(const FileEntry&)>;

    FileRefresher(UpdateContext& context, AddressOf addressOf);

    /// Checks and resolves every path, and reads each file once, off the main thread, before it fetches the first file.
    void refresh(std::deque<FileEntry> entries, Continuation done);

private:
    void fetchNext();

    UpdateContext& _context;
    UpdateHttp _http;
    AddressOf _addressOf;
    std::deque<PlacedEntry> _entries;
    Continuation _done;
    Subscription _check;
};

/// Brings the files of the server's script list up to date, ahead of the update itself.
class UpdateMgr {
public:
    explicit UpdateMgr(UpdateContext& context);

    /// Only the first call of a run fetches the list.
    void check_update_scripts(const Continuation& cb);

private:
    void download_update_scripts(const JsonView& list, Continuation cb);

    UpdateContext& _context;
    UpdateHttp _http;
    FileRefresher _refresher;
    bool _is_done = false;
};

/// Mends patched files that no longer match the installed file table.
class PatchRepair {
public:
    explicit PatchRepair(UpdateContext& context);

    /// The server's configuration must have been fetched.
    void run(Continuation done);

private:
    UpdateContext& _context;
    FileRefresher _refresher;
};

} // namespace moru
