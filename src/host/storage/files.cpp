#include "host/storage/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

namespace moru::host {
namespace fs = std::filesystem;
namespace {

std::string lastSystemError()
{
    return std::generic_category().message(errno);
}

void check(const std::error_code& error, const fs::path& path)
{
    if (error)
        throw StorageError(path, error.message());
}

void createFoldersOf(const fs::path& file)
{
    std::error_code error;
    if (file.has_parent_path())
        fs::create_directories(file.parent_path(), error);
    check(error, file);
}

RegularFile openRegularFile(const fs::path& file, int flags)
{
    RegularFile opened(file, flags);
    if (!opened.isOpen())
        throw StorageError(file, opened.problem());
    return opened;
}

fs::path followLinks(const fs::path& path)
{
    std::error_code error;
    auto real = fs::weakly_canonical(path, error);
    check(error, path);
    return real.has_filename() ? real : real.parent_path();
}

} // namespace

StorageError::StorageError(const fs::path& file, std::string_view problem)
    : std::runtime_error(file.string() + ": " + std::string(problem))
{}

FileWriter::FileWriter(fs::path file, Mode mode) : _file(std::move(file))
{
    createFoldersOf(_file);
    // Not through a link: whoever could plant one would choose where we write.
    _output = openRegularFile(_file, O_WRONLY | O_CREAT | O_NOFOLLOW | (mode == Mode::Append ? O_APPEND : O_TRUNC));
}

FileWriter::~FileWriter() = default;

void FileWriter::write(std::string_view bytes)
{
    while (!bytes.empty()) {
        const auto written = ::write(_output.descriptor(), bytes.data(), bytes.size());
        if (written >= 0)
            bytes.remove_prefix(static_cast<std::size_t>(written));
        else if (errno != EINTR)
            throw StorageError(_file, lastSystemError());
    }
}

void FileWriter::sync()
{
    if (::fsync(_output.descriptor()) != 0)
        throw StorageError(_file, lastSystemError());
}

FileReader::FileReader(fs::path file) : _file(std::move(file)), _input(openRegularFile(_file, O_RDONLY)) {}

FileReader::~FileReader() = default;

std::size_t FileReader::read(std::span<char> buffer)
{
    const auto count = _input.read(buffer);
    if (!count)
        throw StorageError(_file, _input.problem());
    return *count;
}

FolderLock::FolderLock(const fs::path& folder)
{
    createFoldersOf(folder / "");
    _descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_descriptor < 0)
        throw StorageError(folder, lastSystemError());
    // A file system without locks must not keep a lone client from writing.
    ::flock(_descriptor, LOCK_EX);
}

FolderLock::~FolderLock()
{
    ::close(_descriptor);
}

std::uint64_t getFileSize(const fs::path& file)
{
    std::error_code error;
    const auto size = fs::file_size(file, error);
    return error ? 0 : size;
}

void syncFile(const fs::path& file)
{
    FileWriter(file, FileWriter::Mode::Append).sync();
}

fs::path partialPath(const fs::path& file)
{
    return fs::path(file) += PARTIAL_SUFFIX;
}

fs::path freshPartialPath(const fs::path& file)
{
    auto partial = partialPath(file);
    removeUnlessFolder(partial);
    return partial;
}

void writeFileAtomically(const fs::path& file, std::string_view content)
{
    const auto partial = freshPartialPath(file);
    try {
        FileWriter writer(partial);
        writer.write(content);
        writer.sync();
        replaceFile(partial, file);
    } catch (const StorageError&) {
        std::error_code ignored;
        fs::remove(partial, ignored);
        throw;
    }
}

void replaceFile(const fs::path& source, const fs::path& target)
{
    createFoldersOf(target);
    std::error_code error;
    fs::rename(source, target, error);
    check(error, target);
}

void remove(const fs::path& path)
{
    std::error_code error;
    fs::remove_all(path, error);
    check(error, path);
}

void removeUnlessFolder(const fs::path& path)
{
    std::error_code error;
    if (fs::is_directory(fs::symlink_status(path, error)))
        return;
    fs::remove(path, error);
    check(error, path);
}

bool isPlainRelativePath(std::string_view path)
{
    const auto isForbidden = [](unsigned char c) { return c < ' ' || c == '\\' || c == ':'; };
    if (std::ranges::any_of(path, isForbidden))
        return false;
    const auto enclosed = "/" + std::string(path) + "/";
    return std::ranges::none_of(std::initializer_list<const char*>{"//", "/./", "/../"},
                                [&](const char* segment) { return enclosed.find(segment) != std::string::npos; });
}

fs::path resolveInside(const fs::path& root, std::string_view relative)
{
    if (!isPlainRelativePath(relative))
        throw StorageError(relative, "not a plain relative path");
    auto path = root;
    for (const auto& segment : fs::path(relative)) {
        path /= segment;
        std::error_code missing;
        if (!fs::is_symlink(path, missing))
            continue;
        // A dangling link cannot be followed to see where it ends.
        const auto inside = followLinks(path).lexically_relative(followLinks(root));
        if (!fs::exists(path, missing) || inside.empty() || *inside.begin() == "..")
            throw StorageError(path, "leads out of " + root.string());
    }
    return path;
}

} // namespace moru::host
