#include "boot/progress_file.h"

#include "host/storage/folder.h"
#include "tool/json_view.h"
#include "tool/resources.h"

#include <sstream>

namespace moru {
namespace {

std::string lineOf(const FileEntry& entry)
{
    return entry.path + ':' + entry.md5 + '\n';
}

FileTable readLegacy(const std::string& text)
{
    try {
        return JsonDocument("legacy progress", text).root().as<FileTable>();
    } catch (const DataError&) {
        return {};
    }
}

} // namespace

ProgressFile::ProgressFile(const std::filesystem::path& folder)
    : _folder(folder), _file(folder / NAME), _legacyFile(folder / LEGACY_NAME)
{}

FileTable ProgressFile::load() const
{
    // Only a regular file is read: anything else in its place is nothing that we wrote, and the first record replaces
    // it.
    if (const auto legacy = resources::readFile(_legacyFile)) {
        place(LEGACY_NAME).remove();
        return readLegacy(*legacy);
    }
    FileTable finished;
    std::istringstream input(resources::readFile(_file).value_or(""));
    // A last line without its end was cut off while it was written.
    for (std::string line; std::getline(input, line) && !input.eof();)
        if (const auto colon = line.find(':'); colon != std::string::npos)
            finished[line.substr(0, colon)] = line.substr(colon + 1);
    return finished;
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
