#include "host/storage/files.h"

#include "host/storage/folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <system_error>

namespace moru::host {
namespace fs = std::filesystem;
namespace {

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

/// Enough of a path that may be megabytes long to tell which one it is.
std::string shortened(std::string_view path)
{
    constexpr std::size_t SHOWN = 64;
    if (path.size() <= SHOWN)
        return std::string(path);
    return std::string(path.substr(0, SHOWN)) + "… (" + std::to_string(path.size()) + " bytes)";
}

/// The system's limit for the folder, or its usual one where the folder cannot tell (it may not exist yet).
std::size_t limitAt(const fs::path& folder, int name, std::size_t usual)
{
    const long limit = ::pathconf(folder.c_str(), name);
    return limit > 0 ? static_cast<std::size_t>(limit) : usual;
}

/// Whatever the file system holds, the system refuses such a path, so nothing need be looked at. Every file is first
/// written under its partial name, which is longer.
void requireRoomFor(const fs::path& root, std::string_view relative)
{
    // The limit counts the NUL that ends the text.
    const auto longestPath = limitAt(root, _PC_PATH_MAX, PATH_MAX) - 1;
    if (root.native().size() + 1 + relative.size() + PARTIAL_SUFFIX.size() > longestPath)
        throw StorageError(shortened(relative), "longer than a path can be");

    const auto longestName = limitAt(root, _PC_NAME_MAX, NAME_MAX);
    const auto last = relative.rfind('/') + 1;
    for (std::size_t start = 0; start < relative.size();) {
        const auto end = std::min(relative.find('/', start), relative.size());
        if (end - start + (start == last ? PARTIAL_SUFFIX.size() : 0) > longestName)
            throw StorageError(shortened(relative), "has a name longer than the folder allows");
        start = end + 1;
    }
}

} // namespace

StorageError::StorageError(const fs::path& file, std::string_view problem)
    : std::runtime_error(file.string() + ": " + std::string(problem))
{}

FileWriter::FileWriter(const FilePlace& file, Mode mode)
    : _file(file.path()), _output(file.open(O_WRONLY | O_CREAT | (mode == Mode::Append ? O_APPEND : O_TRUNC)))
{}

FileWriter::FileWriter(const fs::path& file, Mode mode) : FileWriter(FilePlace::at(file), mode) {}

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

FileReader::FileReader(fs::path file) : _file(std::move(file)), _input(_file, O_RDONLY)
{
    if (!_input.isOpen())
        throw StorageError(_file, _input.problem());
}

FileReader::FileReader(const FilePlace& file) : _file(file.path()), _input(file.open(O_RDONLY)) {}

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
    _descriptor.reset(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!_descriptor.isOpen())
        throw StorageError(folder, lastSystemError());
    // A file system without locks must not keep a lone client from writing.
    ::flock(_descriptor.get(), LOCK_EX);
}

FolderLock::~FolderLock() = default;

std::uint64_t getFileSize(const fs::path& file)
{
    std::error_code error;
    const auto size = fs::file_size(file, error);
    return error ? 0 : size;
}

fs::path partialPath(const fs::path& file)
{
    return fs::path(file) += PARTIAL_SUFFIX;
}

void writeFileAtomically(const fs::path& file, std::string_view content)
{
    FilePlace::at(file).write([&](FileWriter& writer) { writer.write(content); });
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
    requireRoomFor(root, relative);
    if (!isPlainRelativePath(relative))
        throw StorageError(shortened(relative), "not a plain relative path");
    // Each segment is looked up in the folder that the one before opened: looking up the path so far for each would
    // cost the square of its depth.
    Descriptor folder(::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.isOpen() && errno != ENOENT)
        throw StorageError(root, lastSystemError());
    for (std::size_t start = 0; start < relative.size() && folder.isOpen();) {
        const auto end = std::min(relative.find('/', start), relative.size());
        // Nothing can stand below what is not there or is no folder, which ends the walk.
        folder =
            openFolderIn(folder.get(), std::string(relative.substr(start, end - start)), root, relative.substr(0, end));
        start = end + 1;
    }
    return root / relative;
}

} // namespace moru::host
