#include "boot/update_root.h"

#include "boot/progress_file.h"
#include "boot/version.h"
#include "host/storage/files.h"
#include "tool/json_view.h"
#include "tool/logger.h"

#include <algorithm>

namespace moru {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view OLD_LAYOUT_MARK = "version.json";
/// Beside the folder, where what was discarded waits to be deleted.
constexpr std::string_view DISCARDED = "vek_discarded";
constexpr std::string_view SCHEMA_FILE = "data/rpc_schema_table.json";
constexpr std::array RECORDS = {FILE_TABLE_NAME, OLD_LAYOUT_MARK, ProgressFile::NAME, ProgressFile::LEGACY_NAME};

void require(bool isStored, std::string_view key)
{
    if (!isStored)
        throw host::StorageError("cannot record " + std::string(key));
}

} // namespace

UpdateRoot::UpdateRoot(const fs::path& writablePath, host::KeyValueStore& keyValues, PackageInfo package)
    : _folder(under(writablePath)), _staging(writablePath / "vek_tmp"), _keyValues(keyValues),
      _package(std::move(package))
{}

fs::path UpdateRoot::under(const fs::path& writablePath)
{
    return writablePath / "update_root";
}

void UpdateRoot::checkFolders() const
{
    for (const fs::path* folder : {&_folder, &_staging}) {
        std::error_code missing;
        if (fs::is_symlink(*folder, missing))
            throw host::StorageError(*folder, "is a link, and the update writes only into folders of its own");
    }
}

fs::path UpdateRoot::resolve(std::string_view path) const
{
    checkFolders();
    const auto top = path.substr(0, path.find('/'));
    if (std::ranges::find(RECORDS, top) != RECORDS.end() || path.ends_with(host::PARTIAL_SUFFIX))
        throw host::StorageError(path, "the update keeps its own records under this name");
    return host::resolveInside(_folder, path);
}

PlacedEntry UpdateRoot::place(FileEntry entry) const
{
    auto file = resolve(entry.path);
    return {std::move(entry), std::move(file)};
}

void UpdateRoot::removeStaging() const
{
    inWritablePath(_staging).remove();
}

std::string UpdateRoot::installedVersion() const
{
    const auto version = text(update_key::VERSION);
    return readVersion(version) ? version : _package.version;
}

FileTable UpdateRoot::loadInstalledTable(const std::stop_token& stop) const
{
    return fs::exists(installedTablePath()) ? unpackFileTable(installedTablePath(), stop) : _package.loadFileTable();
}

std::shared_ptr<const FileTable> UpdateRoot::tableKeptOrRead(std::shared_ptr<const FileTable> kept,
                                                             const std::stop_token& stop) const
{
    return kept ? std::move(kept) : std::make_shared<const FileTable>(loadInstalledTable(stop));
}

std::string UpdateRoot::getPtoVersion() const
{
    const auto table = tableKeptOrRead(_keptTable, {});
    const auto entry = table->find(SCHEMA_FILE);
    return entry != table->end() ? entry->second : "null";
}

void UpdateRoot::setFlag(std::string_view key, bool value)
{
    require(_keyValues.setBool(key, value), key);
}

void UpdateRoot::setText(std::string_view key, std::string_view value)
{
    require(_keyValues.setString(key, value), key);
}

void UpdateRoot::setNumber(std::string_view key, std::int64_t value)
{
    require(_keyValues.setInteger(key, value), key);
}

TableReading UpdateRoot::readInstalledTable(const std::stop_token& stop) const
{
    std::error_code missing;
    if (!fs::exists(installedTablePath(), missing) || fs::is_directory(installedTablePath(), missing))
        return {};
    try {
        return {.table = std::make_shared<const FileTable>(unpackFileTable(installedTablePath(), stop))};
    } catch (const ReadingStopped&) {
        throw;
    } catch (const std::runtime_error&) {
        return {.isDamaged = true};
    }
}

bool UpdateRoot::isOutdated(bool isTableDamaged) const
{
    // Written by no update of ours: a damaged disk, or an older build.
    const auto stored = text(update_key::VERSION);
    const bool isVersionDamaged = !stored.empty() && !readVersion(stored);
    if (isVersionDamaged)
        gLogger::warn("the installed version is stored as no version, so the folder is patched anew");
    return isTableDamaged || isVersionDamaged || compareVersion(_package.version, installedVersion()) > 0 ||
           fs::exists(_folder / OLD_LAYOUT_MARK);
}

void UpdateRoot::discardIfOutdated(bool isTableDamaged)
{
    if (!isOutdated(isTableDamaged))
        return;
    _keptTable.reset();
    // In this order, an interruption at any point leaves a state that the next start mends.
    setFlag(update_key::IS_PATCHING, true);
    forgetArchives();
    setAside();
    setText(update_key::VERSION, _package.version);
    setFlag(update_key::IS_PATCHING, false);
}

/// Their content goes with the folder, so it has to be fetched again. The extension archive's record says that it has
/// been unpacked into the folder, so it goes too: kept, it would leave the extension missing for good.
void UpdateRoot::forgetArchives()
{
    using namespace update_key;
    for (const auto key : {HAS_EXTEND_ZIP, HAS_EXPANSION, EXPANSION_EXTRACTING, HAS_LANG_PACK, LANG_EXTRACTING})
        if (flag(key))
            setFlag(key, false);
    std::error_code noPacks;
    for (const auto& pack : fs::directory_iterator(_folder / "lang", noPacks))
        setText(langVersion(pack.path().filename().string()), "");
}

bool UpdateRoot::hasDiscarded() const
{
    return inWritablePath(DISCARDED).status().has_value();
}

void UpdateRoot::deleteDiscarded(const std::stop_token& stop) const
{
    inWritablePath(DISCARDED).remove(stop);
}

/// In one step, so that no start takes what is left of a folder half deleted for the installed one. A name of its own
/// in the discarded folder keeps it apart from what an earlier start left there.
void UpdateRoot::setAside()
{
    const auto folder = inWritablePath(_folder);
    if (!folder.status())
        return;
    const auto discarded = host::Folder::own(inWritablePath(DISCARDED).path());
    int number = 0;
    while (!folder.renameUnlessTaken({discarded, std::to_string(number)}))
        ++number;
}

/// The update's folders are the client's own, in the one folder that it trusts as a whole.
host::FilePlace UpdateRoot::inWritablePath(const fs::path& name) const
{
    return {host::Folder::at(_folder.parent_path()), name.filename()};
}

} // namespace moru
