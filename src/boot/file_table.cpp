/*
 * Turns JSON, plain or inside a zip archive, into a sorted table of paths and MD5 texts.
 * unpackFileTable() passes the archive's first entry to readFileTable(), which sends each value
 * through readMd5(), so the tables read here hold lower-case digests only.
 */
#include "boot/file_table.h"

#include "host/storage/zip_archive.h"
#include "tool/json_view.h"

#include <algorithm>
#include <cctype>

namespace moru {
namespace {

constexpr std::size_t MD5_DIGITS = 32;
constexpr host::ZipLimits TABLE_LIMITS{.maxUnpackedBytes = MAX_TABLE_BYTES, .maxEntries = 1};

} // namespace

std::string readMd5(const JsonView& json)
{
    auto md5 = json.as<std::string>();
    // The parameter is an unsigned char because std::tolower is undefined for negative values
    // other than EOF.
    std::ranges::transform(md5, md5.begin(), [](unsigned char digit) { return std::tolower(digit); });
    if (md5.size() != MD5_DIGITS || md5.find_first_not_of("0123456789abcdef") != std::string::npos)
        json.fail("expected an MD5");
    return md5;
}

FileTable readFileTable(const JsonView& json, const std::stop_token& stop)
{
    FileTable table;
    for (const JsonMember& member : json.members()) {
        if (stop.stop_requested())
            throw ReadingStopped("reading a file table stopped");
        // Does not overwrite: if a path came twice, its first MD5 would stay.
        table.emplace(member.key, readMd5(member.value));
    }
    return table;
}

FileTable unpackFileTable(const std::filesystem::path& archive, const std::stop_token& stop)
{
    const host::ZipArchive zip(archive, TABLE_LIMITS);
    if (zip.entries().empty())
        throw DataError(archive.string() + ": holds no file table");
    return readFileTable(JsonDocument(archive.string(), zip.read(zip.entries().front()), stop).root(), stop);
}

bool lists(const FileTable& table, const FileEntry& entry)
{
    const auto listed = table.find(entry.path);
    // Compares the text exactly, so the entry's MD5 must be in lower case too.
    return listed != table.end() && listed->second == entry.md5;
}

} // namespace moru
