#include "boot/progress_file.h"

#include "host/storage/files.h"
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
    : _file(folder / NAME), _legacyFile(folder / LEGACY_NAME)
{}

FileTable ProgressFile::load() const
{
    // Only a regular file is read: anything else in its place is nothing that we wrote, and the first record replaces
    // it.
    if (const auto legacy = resources::readFile(_legacyFile)) {
        host::remove(_legacyFile);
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
    host::writeFileAtomically(_file, lines);
}

void ProgressFile::append(const FileEntry& entry) const
{
    host::FileWriter(_file, host::FileWriter::Mode::Append).write(lineOf(entry));
}

void ProgressFile::clear() const
{
    host::remove(_file);
}

} // namespace moru
