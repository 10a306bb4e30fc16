#include "boot/progress_file.h"

#include "host/storage/folder.h"
#include "tool/json_view.h"
#include "tool/logger.h"
#include "tool/resources.h"

namespace moru {
namespace {

std::string lineOf(const FileEntry& entry)
{
    return entry.path + ':' + entry.md5 + '\n';
}

/// Only a regular file is read: anything else in its place is nothing that we wrote, and the first record replaces it.
/// Each line is shorter than the table's entry for its file, so a file longer than any table is not ours either.
std::optional<std::string> readRecord(const std::filesystem::path& file)
{
    auto text = resources::readFile(file, MAX_TABLE_BYTES + 1);
    if (text && text->size() > MAX_TABLE_BYTES) {
        gLogger::warn(file.string(), "is longer than any table could make it, and counts for nothing");
        text->clear();
    }
    return text;
}

FileTable readLegacy(const std::string& text, const std::stop_token& stop)
{
    try {
        return JsonDocument("legacy progress", text, stop).root().as<FileTable>();
    } catch (const DataError&) {
        return {};
    }
}

FileTable readLines(std::string_view text, const std::stop_token& stop)
{
    FileTable finished;
    // A last line without its end was cut off while it was written.
    for (auto end = text.find('\n'); end != std::string_view::npos; end = text.find('\n')) {
        if (stop.stop_requested())
            throw ReadingStopped("reading the progress file stopped");
        const auto line = text.substr(0, end);
        if (const auto colon = line.find(':'); colon != std::string_view::npos)
            finished.insert_or_assign(std::string(line.substr(0, colon)), std::string(line.substr(colon + 1)));
        text.remove_prefix(end + 1);
    }
    return finished;
}

/// A damaged disk or an older build may have left such a line. The plan checks every file that it takes as finished,
/// so passing one over costs at most a download.
FileTable withPlainPathsOnly(FileTable finished, const std::filesystem::path& file)
{
    const auto passedOver =
        std::erase_if(finished, [](const auto& line) { return !host::isPlainRelativePath(line.first); });
    if (passedOver > 0)
        gLogger::warn(file.string(), "names no plain path in lines that are passed over:", passedOver);
    return finished;
}

} // namespace

ProgressFile::ProgressFile(const std::filesystem::path& folder)
    : _folder(folder), _file(folder / NAME), _legacyFile(folder / LEGACY_NAME)
{}

FileTable ProgressFile::load(const std::stop_token& stop) const
{
    if (const auto legacy = readRecord(_legacyFile)) {
        place(LEGACY_NAME).remove();
        return withPlainPathsOnly(readLegacy(*legacy, stop), _legacyFile);
    }
    return withPlainPathsOnly(readLines(readRecord(_file).value_or(""), stop), _file);
}

void ProgressFile::restart(const std::vector<FileEntry>& finished) const
{
    std::string lines;
    for (const FileEntry& entry : finished)
        lines += lineOf(entry);
    place(NAME).write([&](host::FileWriter& writer) { writer.write(lines); });
}

void ProgressFile::append(const FileEntry& entry) const
{
    host::FileWriter(place(NAME), host::FileWriter::Mode::Append).write(lineOf(entry));
}

void ProgressFile::clear() const
{
    if (const auto folder = host::Folder::findOwn(_folder))
        host::FilePlace(*folder, std::string(NAME)).remove();
}

/// The folder is opened at each use and never kept: it may be set aside, or a link may take its place, between two.
host::FilePlace ProgressFile::place(std::string_view name) const
{
    return {host::Folder::own(_folder), std::string(name)};
}

} // namespace moru
