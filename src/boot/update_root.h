/// The folder of patched files and the records of what is installed in it.
#pragma once

#include "boot/file_table.h"
#include "boot/package_info.h"
#include "host/storage/folder.h"
#include "host/storage/key_value_store.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace moru {

inline constexpr std::string_view FILE_TABLE_NAME = "updateInfo.zip";

/// The update flow's entries in the key-value store.
namespace update_key {
inline constexpr std::string_view VERSION = "version";
/// True from the first patched file until the version is recorded: the installed table may not describe the folder.
inline constexpr std::string_view IS_PATCHING = "isPatching";
inline constexpr std::string_view HAS_EXTEND_ZIP = "HasDownloadExtendZip";
inline constexpr std::string_view HAS_EXPANSION = "expansion";
inline constexpr std::string_view EXPANSION_PROGRESS = "expansionProgress";
inline constexpr std::string_view EXPANSION_EXTRACTING = "expansionExtracting";
inline constexpr std::string_view LANG = "lang";
inline constexpr std::string_view LANG_EXTRACTING = "langExtracting";
inline constexpr std::string_view HAS_LANG_PACK = "hasLangPack";
inline constexpr std::string_view IS_FIRST_LAUNCH = "isFistLaunch";

inline std::string langVersion(std::string_view lang)
{
    return std::string(lang) + "_version";
}
} // namespace update_key

/// An entry of a list and where its file belongs, found once and off the main thread: a path may be long. The file is
/// read by its path; it is written through `UpdateRoot::fileAt`.
struct PlacedEntry {
    FileEntry entry;
    std::filesystem::path file;
};

/// What a look at the installed table found.
struct TableReading {
    /// Null when the folder has no table of its own, whose place the package's then takes, or a folder stands there.
    std::shared_ptr<const FileTable> table;
    /// Something other than a folder stands in the table's place and cannot be read as a table.
    bool isDamaged = false;
};

/// Whatever cannot be read or written throws host::StorageError or DataError.
class UpdateRoot {
public:
    UpdateRoot(const std::filesystem::path& writablePath, host::KeyValueStore& keyValues, PackageInfo package);

    static std::filesystem::path under(const std::filesystem::path& writablePath);

    const PackageInfo& package() const { return _package; }
    const std::filesystem::path& folder() const { return _folder; }
    std::filesystem::path stagedTablePath() const { return _staging / FILE_TABLE_NAME; }
    std::filesystem::path installedTablePath() const { return _folder / FILE_TABLE_NAME; }

    /// Refuses the folder or the staging folder when it is a link. The client makes both itself, so a link in their
    /// place was put there to choose where the update writes.
    void checkFolders() const;
    /// Where a file that the server names belongs. Refuses a path that leaves the folder or would overwrite its
    /// records.
    std::filesystem::path resolve(std::string_view path) const;
    /// The entry with the file that `resolve` finds for it.
    PlacedEntry place(FileEntry entry) const;

    /// The folder, and the staging folder that holds the server's file table until the update is complete, as the
    /// update writes into them: made when missing, and refused when they are links.
    host::Folder openFolder() const { return host::Folder::own(_folder); }
    host::Folder openStaging() const { return host::Folder::own(_staging); }
    /// Where a file of the folder is written, reached through folders opened one segment at a time from the update
    /// folder, never through a link: one planted after the path was resolved leads nowhere. Missing folders are made.
    /// The path must have been resolved.
    host::FilePlace fileAt(std::string_view path) const { return openFolder().place(path); }
    host::FilePlace stagedTable() const { return openStaging().place(FILE_TABLE_NAME); }
    host::FilePlace installedTable() const { return openFolder().place(FILE_TABLE_NAME); }
    void removeStaging() const;

    /// The version and the table of the installed update, or of the package when there is none. A stored version that
    /// does not read as one counts as none.
    std::string installedVersion() const;
    FileTable loadInstalledTable(const std::stop_token& stop = {}) const;
    /// The installed table as this start has read it, kept so that it is read once: the largest takes most of a second.
    /// Null before it is read, once the folder has been discarded, and once the start has made its plan, before any
    /// other table is installed. It is the main thread's: work off it takes the copy along.
    const std::shared_ptr<const FileTable>& keptTable() const { return _keptTable; }
    void keepTable(std::shared_ptr<const FileTable> table) { _keptTable = std::move(table); }
    std::shared_ptr<const FileTable> takeTable() { return std::exchange(_keptTable, nullptr); }
    /// For work off the main thread, which took the kept table along: that, or else the installed table, read now. A
    /// stop request throws ReadingStopped.
    std::shared_ptr<const FileTable> tableKeptOrRead(std::shared_ptr<const FileTable> kept,
                                                     const std::stop_token& stop) const;
    /// The MD5 that the installed table lists for a protocol schema file, or "null": our schema is compiled in.
    std::string getPtoVersion() const;

    bool flag(std::string_view key) const { return _keyValues.getBool(key); }
    std::string text(std::string_view key) const { return _keyValues.getString(key); }
    void setFlag(std::string_view key, bool value);
    void setText(std::string_view key, std::string_view value);
    void setNumber(std::string_view key, std::int64_t value);

    /// Reads the folder's own table, if it has one. A damaged table vouches for none of the files. Reads the whole
    /// table, so it belongs off the main thread; a stop request throws ReadingStopped.
    TableReading readInstalledTable(const std::stop_token& stop) const;
    /// Goes back to the package when that is newer than the installed update, the folder has an older layout, or its
    /// table or the stored version is damaged. A folder in the table's place is left to fail where the table is read:
    /// it may hold what a player put there. The folder is set aside in one step, for `deleteDiscarded`.
    void discardIfOutdated(bool isTableDamaged);

    /// Whether a discarded folder is left to delete, by this start or by one that was cut off while it deleted.
    bool hasDiscarded() const;
    /// A discarded folder may hold hundreds of thousands of files, so this belongs off the main thread. A stop request
    /// ends it between two entries, and throws; the rest is deleted by a later call.
    void deleteDiscarded(const std::stop_token& stop) const;

private:
    bool isOutdated(bool isTableDamaged) const;
    void forgetArchives();
    void setAside();
    host::FilePlace inWritablePath(const std::filesystem::path& name) const;

    std::filesystem::path _folder;
    std::filesystem::path _staging;
    host::KeyValueStore& _keyValues;
    PackageInfo _package;
    std::shared_ptr<const FileTable> _keptTable;
};

} // namespace moru
