/// Fetches again those files of a list whose content is not the listed one: the script list, and the repair.
#pragma once

#include "boot/update_http.h"

#include <deque>
#include <stop_token>

namespace moru {

/// Works through the list in order. A failure ends in an alert.
class FileRefresher {
public:
    using AddressOf = std::function<std::string(const FileEntry&)>;
    /// Gives the list. It runs off the main thread, since a list may take long to read.
    using ListOf = std::function<std::deque<FileEntry>(const std::stop_token& stop)>;
    /// What becomes of an entry whose file is not there.
    enum class Absent { Fetched, Left };

    FileRefresher(UpdateContext& context, AddressOf addressOf, Absent absent = Absent::Fetched);

    /// Makes the list, checks every path and reads each file once, all off the main thread, before it fetches the
    /// first file.
    void refresh(ListOf list, Continuation done);

private:
    void fetchNext();

    UpdateContext& _context;
    UpdateHttp _http;
    AddressOf _addressOf;
    Absent _absent;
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
    /// Brings the files of the list that this run fetched up to date once more, without fetching the list again: an
    /// archive unpacked over the folder since then, or a patch, may have replaced some of them.
    void recheck_update_scripts(const Continuation& cb);

private:
    void download_update_scripts(const std::string& url, const std::string& body, const Continuation& cb);

    UpdateContext& _context;
    UpdateHttp _http;
    FileRefresher _refresher;
    bool _is_done = false;
    /// Filled by the first check off the main thread, and read only by checks that start after it has ended.
    std::shared_ptr<std::deque<FileEntry>> _entries = std::make_shared<std::deque<FileEntry>>();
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
