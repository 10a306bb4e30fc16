/// File operations that leave either the old content or the new one behind, whenever the process ends.
#pragma once

#include "tool/regular_file.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace moru::host {

/// A file could not be read or written, or what it holds is not acceptable. The message names the file.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    StorageError(const std::filesystem::path& file, std::string_view problem);
};

class FilePlace;

/// Writes a regular file without buffering. Every failure, a full disk included, is a StorageError.
class FileWriter {
public:
    enum class Mode { Replace, Append };

    /// Never through a link: whoever could plant one would choose where we write.
    explicit FileWriter(const FilePlace& file, Mode mode = Mode::Replace);
    /// A file whose path the client trusts, its folders made when they are missing.
    explicit FileWriter(const std::filesystem::path& file, Mode mode = Mode::Replace);
    ~FileWriter();
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    void write(std::string_view bytes);
    /// Returns once the content would survive a loss of power.
    void sync();

private:
    std::filesystem::path _file;
    RegularFile _output;
};

/// Reads an existing regular file. Every failure is a StorageError.
class FileReader {
public:
    /// Never waits to open, and refuses anything but a regular file.
    explicit FileReader(std::filesystem::path file);
    /// Never through a link either.
    explicit FileReader(const FilePlace& file);
    ~FileReader();
    FileReader(const FileReader&) = delete;
    FileReader& operator=(const FileReader&) = delete;

    /// Fills the buffer as far as the file goes, and gives the number of bytes read: fewer only at the end.
    std::size_t read(std::span<char> buffer);

private:
    std::filesystem::path _file;
    RegularFile _input;
};

/// Keeps other processes that take the same lock waiting while it lives. It never outlives its process.
class FolderLock {
public:
    /// Creates the folder, or throws StorageError.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    Descriptor _descriptor;
};

/// The size in bytes, 0 when there is no such file.
std::uint64_t getFileSize(const std::filesystem::path& file);

inline constexpr std::string_view PARTIAL_SUFFIX = ".partial";

/// The name under which a file is written before it is renamed into place.
std::filesystem::path partialPath(const std::filesystem::path& file);

/// Writes beside a file whose path the client trusts and renames the result into place.
void writeFileAtomically(const std::filesystem::path& file, std::string_view content);

/// True for "a/b.png"; false for a path that is empty or absolute, or has an empty, "." or ".." segment, a
/// backslash, a colon or a control character.
bool isPlainRelativePath(std::string_view path);

/// Joins a folder and an untrusted relative path. Throws StorageError unless the path is plain, could name a file
/// there (it and its partial name within the system's limits for a path and a name) and passes through no symbolic
/// link, which is never followed where the path is written. Refusing a path that is too long costs no more than
/// reading it, and looking at one costs time in line with its depth.
std::filesystem::path resolveInside(const std::filesystem::path& root, std::string_view relative);

} // namespace moru::host
