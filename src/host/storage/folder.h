/// Folders held open by their descriptors, so that what is written, renamed or deleted in one stays in it, whatever is
/// renamed or linked in the place of its path meanwhile.
#pragma once

#include "host/storage/files.h"

#include <sys/stat.h>

#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <utility>

namespace moru::host {

class FilePlace;

/// An open folder. What lies below it is reached one segment at a time, each folder opened in the one before, and a
/// link on the way is refused with a StorageError that names it: a link planted at any moment leads nothing outside.
/// Every failure is a StorageError. Copies share the descriptor.
class Folder {
public:
    /// A folder that the client trusts, links and all, made when it is missing.
    static Folder at(const std::filesystem::path& folder);
    /// A folder that the client makes for itself in one that it trusts. A link in its place was put there to choose
    /// where the client writes, so it is refused.
    static Folder own(const std::filesystem::path& folder);
    /// The same, or nothing when it is missing.
    static std::optional<Folder> findOwn(const std::filesystem::path& folder);

    const std::filesystem::path& path() const { return _path; }
    int descriptor() const { return _descriptor->get(); }

    /// The folder at a plain relative path below this one, or this one for "". Missing folders are made.
    Folder below(std::string_view relative) const;
    /// Where the file at a plain relative path goes, its missing folders made.
    FilePlace place(std::string_view file) const;
    /// The same without making anything: nothing when a folder on the way is missing.
    std::optional<FilePlace> find(std::string_view file) const;

private:
    Folder(Descriptor descriptor, std::filesystem::path path);

    /// Opens each segment in turn. A missing folder is made, or else ends the walk in nothing.
    std::optional<Folder> walk(std::string_view relative, bool makesMissing) const;
    /// The folders of a file's path and its name.
    std::pair<std::string_view, std::string> split(std::string_view file) const;
    void requirePlain(std::string_view relative) const;

    std::shared_ptr<const Descriptor> _descriptor;
    std::filesystem::path _path;
};

/// A name in an open folder: a file, a folder or nothing. Links there are never followed.
class FilePlace {
public:
    FilePlace(Folder folder, std::string name);
    /// A file whose path the client trusts, its folder made when it is missing.
    static FilePlace at(const std::filesystem::path& file);

    const Folder& folder() const { return _folder; }
    const std::string& name() const { return _name; }
    /// The path it had when it was reached, for messages and for what reads by path.
    std::filesystem::path path() const { return _folder.path() / _name; }
    /// Where the file is written before it is renamed into place.
    FilePlace partial() const { return {_folder, _name + std::string(PARTIAL_SUFFIX)}; }

    /// Opens the file with the flags of open(2), as a RegularFile does.
    RegularFile open(int flags) const;
    /// What stands there, a link as a link; nothing when nothing does.
    std::optional<struct stat> status() const;

    /// Renames it over the target in one step.
    void renameTo(const FilePlace& target) const;
    /// Renames a folder to the target unless something stands there. False when something does.
    bool renameUnlessTaken(const FilePlace& target) const;

    /// Deletes a file, or a folder with everything in it. A link is deleted, never followed. Nothing there is no
    /// error. A stop request ends the deletion between two entries, and throws.
    void remove(const std::stop_token& stop = {}) const;
    /// Deletes whatever stands there but a folder, which may hold what someone put there.
    void removeUnlessFolder() const;

    /// Writes the file under its partial name and renames it into place once it is complete and on the disk, so that
    /// it appears whole or not at all. Whatever stood at the partial name is deleted first, so that the writer makes a
    /// file of its own: a FIFO or a device there refuses the writer for good, and writing into a second name of
    /// another file would change that file. A folder stays, and the writer fails on it.
    void write(const std::function<void(FileWriter& writer)>& fill) const;
    /// Returns once the content of the existing file would survive a loss of power.
    void sync() const;

private:
    Folder _folder;
    std::string _name;
};

/// The folder that the name in the open folder stands for, opened without following a link: a link there throws
/// StorageError naming it as `walked` below `root`. Not open when nothing, or something other than a folder, stands
/// there.
Descriptor openFolderIn(int folder, const std::string& name, const std::filesystem::path& root,
                        std::string_view walked);

} // namespace moru::host
