/*
 * Reaches files and folders through an open descriptor and a single name, not through a whole
 * path. walk() is the core: it opens each segment in the folder before it by openFolderIn(), which
 * refuses links, and below(), place() and find() build on it. A FilePlace then pairs the last open
 * folder with a name and passes both to the system's calls. Whole paths are looked up, links
 * included, just where at() and findOwn() start; the path kept beside a descriptor serves messages
 * here.
 */
#include "host/storage/folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

namespace moru::host {
namespace fs = std::filesystem;
namespace {

// O_DIRECTORY makes the opening fail on anything but a folder, and O_CLOEXEC keeps the descriptor
// out of programs started meanwhile.
constexpr int FOLDER = O_RDONLY | O_DIRECTORY | O_CLOEXEC;

struct CloseListing {
    void operator()(DIR* listing) const { ::closedir(listing); }
};

// A name that cannot be looked at counts as no link, so the caller goes on with the error it
// already had.
bool isLink(int folder, const std::string& name)
{
    struct stat status {};
    return ::fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(status.st_mode);
}

void removeEntry(int folder, const std::string& name, const fs::path& shown, const std::stop_token& stop);

/// Listed again until a listing finds nothing: whether one shows what follows an entry deleted during it is not said.
void removeContents(Descriptor folder, const fs::path& shown, const std::stop_token& stop)
{
    // The listing owns a descriptor of its own, and this one goes: a folder deep down holds but one a level.
    const std::unique_ptr<DIR, CloseListing> listing(::fdopendir(::dup(folder.get())));
    folder.reset();
    if (!listing)
        throw StorageError(shown, lastSystemError());
    // Borrowed from the listing, which closes it; it must not be closed here.
    const int opened = ::dirfd(listing.get());
    for (bool isEmpty = false; !isEmpty;) {
        isEmpty = true;
        ::rewinddir(listing.get());
        // readdir() returns null at the end and on failure alike, and only errno tells them apart,
        // so it has to be zero before each call.
        errno = 0;
        while (const dirent* entry = ::readdir(listing.get())) {
            const std::string name = entry->d_name;
            if (name == "." || name == "..")
                continue;
            // Asked before each entry, so what was deleted until then stays deleted, and an empty
            // folder goes even after a stop request.
            if (stop.stop_requested())
                throw StorageError(shown, "deleting was stopped");
            removeEntry(opened, name, shown / name, stop);
            isEmpty = false;
            // Deleting a subfolder leaves EISDIR or EPERM in errno even when it succeeds, which
            // would pass for a listing error below.
            errno = 0;
        }
        if (errno != 0)
            throw StorageError(shown, lastSystemError());
    }
}

// Tries to unlink before looking at what the name is, so files and links go at once and only a
// refusal leads to opening it as a folder. It recurses through removeContents(), one level of
// calls for each level of folders.
void removeEntry(int folder, const std::string& name, const fs::path& shown, const std::stop_token& stop)
{
    if (::unlinkat(folder, name.c_str(), 0) == 0 || errno == ENOENT)
        return;
    // Linux refuses a folder so, and POSIX allows it to say that the operation is not permitted.
    const int refusal = errno;
    if (refusal != EISDIR && refusal != EPERM)
        throw StorageError(shown, lastSystemError());
    Descriptor inner = openFolderIn(folder, name, shown, "");
    // EPERM may also concern a file. It does not open as a folder, and then the first refusal is
    // the true reason, not the error of the opening.
    if (!inner.isOpen())
        throw StorageError(shown, std::generic_category().message(refusal));
    removeContents(std::move(inner), shown, stop);
    if (::unlinkat(folder, name.c_str(), AT_REMOVEDIR) != 0 && errno != ENOENT)
        throw StorageError(shown, lastSystemError());
}

} // namespace

// Leaves the choice to the caller when the name is missing or no folder: walk() makes the folder
// or gives up, removeEntry() reports its own error.
Descriptor openFolderIn(int folder, const std::string& name, const fs::path& root, std::string_view walked)
{
    // O_NOFOLLOW guards only the last part of a path, so the name must be a single segment.
    Descriptor opened(::openat(folder, name.c_str(), FOLDER | O_NOFOLLOW));
    if (opened.isOpen())
        return opened;
    // Kept because the look in isLink() may overwrite errno.
    const int error = errno;
    // A link is refused as no folder, or as a loop: only a look at it tells it from a file.
    if ((error == ELOOP || error == ENOTDIR) && isLink(folder, name))
        throw StorageError(root / walked, "is a link, which could lead anywhere");
    if (error != ENOENT && error != ENOTDIR)
        throw StorageError(root / walked, std::generic_category().message(error));
    return opened;
}

Folder::Folder(Descriptor descriptor, fs::path path)
    : _descriptor(std::make_shared<const Descriptor>(std::move(descriptor))), _path(std::move(path))
{}

Folder Folder::at(const fs::path& folder)
{
    Descriptor opened(::open(folder.c_str(), FOLDER));
    if (!opened.isOpen() && errno == ENOENT) {
        std::error_code error;
        fs::create_directories(folder, error);
        if (error)
            throw StorageError(folder, error.message());
        opened.reset(::open(folder.c_str(), FOLDER));
    }
    if (!opened.isOpen())
        throw StorageError(folder, lastSystemError());
    return {std::move(opened), folder};
}

// Only the last name is guarded: for "/data/app", links leading to "/data" are followed, but "app"
// itself must not be one.
Folder Folder::own(const fs::path& folder)
{
    return at(folder.parent_path()).below(folder.filename().string());
}

std::optional<Folder> Folder::findOwn(const fs::path& folder)
{
    Descriptor parent(::open(folder.parent_path().c_str(), FOLDER));
    if (!parent.isOpen() && errno != ENOENT)
        throw StorageError(folder.parent_path(), lastSystemError());
    // A missing parent means that the folder is missing too.
    if (!parent.isOpen())
        return std::nullopt;
    return Folder(std::move(parent), folder.parent_path()).walk(folder.filename().string(), false);
}

Folder Folder::below(std::string_view relative) const
{
    // Needs no check: when it makes what is missing, walk() either returns a folder or throws.
    return *walk(relative, true);
}

FilePlace Folder::place(std::string_view file) const
{
    const auto [folder, name] = split(file);
    return {below(folder), name};
}

std::optional<FilePlace> Folder::find(std::string_view file) const
{
    const auto [folderPath, name] = split(file);
    auto folder = walk(folderPath, false);
    if (!folder)
        return std::nullopt;
    return FilePlace(std::move(*folder), name);
}

// Gives "a/b" and "c.png" for "a/b/c.png", and "" and "c.png" for "c.png", where walk() takes ""
// as this folder. The first part is a view into the caller's text.
std::pair<std::string_view, std::string> Folder::split(std::string_view file) const
{
    // The whole path is checked here because walk() sees only the folders, and the name would go
    // unchecked. It also refuses an empty file path.
    requirePlain(file);
    const auto slash = file.rfind('/');
    if (slash == std::string_view::npos)
        return {"", std::string(file)};
    return {file.substr(0, slash), std::string(file.substr(slash + 1))};
}

void Folder::requirePlain(std::string_view relative) const
{
    // ".." would climb out, whatever is done to refuse links.
    if (!isPlainRelativePath(relative))
        throw StorageError(_path / relative, "not a plain relative path");
}

std::optional<Folder> Folder::walk(std::string_view relative, bool makesMissing) const
{
    // Has to come before the check, which refuses an empty path.
    if (relative.empty())
        return *this;
    requirePlain(relative);
    // A duplicate, because the loop replaces its descriptor at each step while copies of this
    // folder go on sharing theirs.
    Descriptor folder(::dup(descriptor()));
    // For "a/b" the segments are "a" and "b", and walked is "a", then "a/b". After the last one
    // start is one past the size, which ends the loop.
    for (std::size_t start = 0; start < relative.size();) {
        const auto end = std::min(relative.find('/', start), relative.size());
        const std::string segment(relative.substr(start, end - start));
        const auto walked = relative.substr(0, end);
        start = end + 1;
        Descriptor next = openFolderIn(folder.get(), segment, _path, walked);
        if (!next.isOpen() && makesMissing) {
            // EEXIST is let through: another process may have made the folder since the first try.
            // The second opening decides, and refuses a link or a file that stands there.
            if (::mkdirat(folder.get(), segment.c_str(), S_IRWXU) != 0 && errno != EEXIST)
                throw StorageError(_path / walked, lastSystemError());
            next = openFolderIn(folder.get(), segment, _path, walked);
            if (!next.isOpen())
                throw StorageError(_path / walked, "is not a folder");
        }
        if (!next.isOpen())
            return std::nullopt;
        folder = std::move(next);
    }
    return Folder(std::move(folder), _path / relative);
}

FilePlace::FilePlace(Folder folder, std::string name) : _folder(std::move(folder)), _name(std::move(name)) {}

FilePlace FilePlace::at(const fs::path& file)
{
    // A bare name such as "a.txt" has no parent path and belongs to the current folder.
    return {Folder::at(file.has_parent_path() ? file.parent_path() : "."), file.filename().string()};
}

RegularFile FilePlace::open(int flags) const
{
    RegularFile opened(_folder.descriptor(), _name.c_str(), flags | O_NOFOLLOW);
    if (!opened.isOpen())
        throw StorageError(path(), opened.problem());
    return opened;
}

std::optional<struct stat> FilePlace::status() const
{
    struct stat status {};
    if (::fstatat(_folder.descriptor(), _name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0)
        return status;
    if (errno != ENOENT)
        throw StorageError(path(), lastSystemError());
    return std::nullopt;
}

// Works only within one file system, as rename does; a target on another one throws.
void FilePlace::renameTo(const FilePlace& target) const
{
    if (::renameat(_folder.descriptor(), _name.c_str(), target._folder.descriptor(), target._name.c_str()) != 0)
        throw StorageError(target.path(), lastSystemError());
}

// This place must hold a folder: a file would replace a file at the target, and the result would
// be true.
bool FilePlace::renameUnlessTaken(const FilePlace& target) const
{
    // A folder takes the place of an empty folder, which holds nothing to lose, and of nothing else.
    if (::renameat(_folder.descriptor(), _name.c_str(), target._folder.descriptor(), target._name.c_str()) == 0)
        return true;
    if (errno != EEXIST && errno != ENOTEMPTY && errno != ENOTDIR)
        throw StorageError(target.path(), lastSystemError());
    return false;
}

void FilePlace::remove(const std::stop_token& stop) const
{
    removeEntry(_folder.descriptor(), _name, path(), stop);
}

void FilePlace::removeUnlessFolder() const
{
    // The look comes first so that a folder is left without an error; unlinking one would be
    // refused and throw.
    const auto standing = status();
    if (standing && !S_ISDIR(standing->st_mode) && ::unlinkat(_folder.descriptor(), _name.c_str(), 0) != 0 &&
        errno != ENOENT)
        throw StorageError(path(), lastSystemError());
}

void FilePlace::write(const std::function<void(FileWriter& writer)>& fill) const
{
    const auto partialFile = partial();
    partialFile.removeUnlessFolder();
    try {
        FileWriter writer(partialFile);
        fill(writer);
        // Before the renaming, or a loss of power could leave the final name on content that never
        // reached the disk.
        writer.sync();
        partialFile.renameTo(*this);
    } catch (const StorageError&) {
        // What failed is reported; a partial file that cannot be deleted as well is the lesser matter.
        ::unlinkat(_folder.descriptor(), partialFile._name.c_str(), 0);
        throw;
    }
}

void FilePlace::sync() const
{
    // The opened file is a temporary that lives until fsync() has returned, so its descriptor is
    // still valid there.
    if (::fsync(open(O_RDONLY).descriptor()) != 0)
        throw StorageError(path(), lastSystemError());
}

} // namespace moru::host
