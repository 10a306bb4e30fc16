/*
 * Opens a zip archive, checks its entries against limits, and unpacks them. The constructor walks
 * all entries once and either throws or leaves a list of files, each with the index and declared
 * size that later reads rely on. Reading into a string and extracting into a folder both go
 * through stream, which hands the content on in pieces and holds it to the declared size.
 */
#include "host/storage/zip_archive.h"

#include "host/storage/folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <zip.h>

#include <array>

namespace moru::host {
namespace {

// The upper 16 bits of the attributes hold a Unix file mode, but only if the entry says it was
// made on Unix. Attributes of 0xA1FF0000 give the mode 0xA1FF, which is a link.
bool isSymbolicLink(zip* archive, std::uint64_t index)
{
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    zip_file_get_external_attributes(archive, index, 0, &system, &attributes);
    return system == ZIP_OPSYS_UNIX && S_ISLNK(attributes >> 16U);
}

/// The archive is read from the descriptor that the opener gives: opened again by name, the file could be something
/// else by then.
zip* openArchive(const std::filesystem::path& file)
{
    RegularFile input(file, O_RDONLY);
    if (!input.isOpen())
        throw StorageError(file, input.problem());
    zip* archive = zip_fdopen(input.descriptor(), 0, nullptr);
    if (!archive)
        throw StorageError(file, "not a readable zip archive");
    // It is the archive's to close now.
    input.release();
    return archive;
}

} // namespace

// The member _file must stay declared before _zip, because openArchive reads it during
// initialisation. zip_discard closes the archive without writing anything back.
ZipArchive::ZipArchive(std::filesystem::path file, const ZipLimits& limits)
    : _file(std::move(file)), _zip(openArchive(_file), &zip_discard)
{
    const auto count = static_cast<std::uint64_t>(zip_get_num_entries(_zip.get(), 0));
    if (count > limits.maxEntries)
        throw StorageError(_file, "too many entries");

    auto room = limits.maxUnpackedBytes;
    for (std::uint64_t index = 0; index < count; ++index) {
        zip_stat_t status;
        if (zip_stat_index(_zip.get(), index, 0, &status) != 0)
            throw StorageError(_file, zip_strerror(_zip.get()));
        std::string name = status.name;
        const bool isFolder = name.ends_with('/');
        if (isFolder)
            name.pop_back();
        if (!isPlainRelativePath(name) || isSymbolicLink(_zip.get(), index))
            throw StorageError(_file, "unsafe entry " + name);
        // All entries draw on one budget, and comparing before subtracting keeps the unsigned
        // value from wrapping. With 100 bytes allowed, an entry of 60 leaves 40, so a following
        // one of 50 is refused.
        if (status.size > room)
            throw StorageError(_file, "too large when unpacked");
        room -= status.size;
        if (!isFolder)
            _entries.push_back({std::move(name), status.size, index});
    }
}

std::string ZipArchive::read(const Entry& entry) const
{
    std::string content;
    stream(entry, [&](std::string_view piece) { content += piece; });
    return content;
}

void ZipArchive::extractTo(const Folder& folder, const std::stop_token& stop) const
{
    for (const auto& entry : _entries)
        resolveInside(folder.path(), entry.name);

    for (const auto& entry : _entries)
        folder.place(entry.name).write([&](FileWriter& writer) {
            stream(entry, [&](std::string_view piece) {
                // Throwing is the way out through both nested callbacks, so the current file is
                // abandoned. Files finished earlier are not removed here.
                if (stop.stop_requested())
                    throw StorageError(_file, "unpacking was stopped");
                writer.write(piece);
            });
        });
}

void ZipArchive::stream(const Entry& entry, const std::function<void(std::string_view)>& consume) const
{
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> input(zip_fopen_index(_zip.get(), entry.index, 0),
                                                                   &zip_fclose);
    if (!input)
        throw StorageError(_file, entry.name + ": " + zip_strerror(_zip.get()));

    std::array<char, 65536> buffer{};
    auto expected = entry.size;
    while (const auto result = zip_fread(input.get(), buffer.data(), buffer.size())) {
        if (result < 0)
            throw StorageError(_file, entry.name + ": " + zip_file_strerror(input.get()));
        // The limits were checked against the declared sizes, which may lie.
        const auto count = static_cast<std::size_t>(result);
        if (count > expected)
            throw StorageError(_file, entry.name + ": larger than declared");
        expected -= count;
        consume({buffer.data(), count});
    }
}

} // namespace moru::host
