/*
 * Resolves relative resource names against a list of added folders, then against the packaged
 * root, and loads the match into a string. `read` chains the other two steps: `find` picks the
 * path and `readFile` opens it. The folder list is shared by the whole process and is searched
 * front to back.
 */
#include "tool/resources.h"

#include "tool/regular_file.h"

#include <fcntl.h>

#include <algorithm>
#include <array>
#include <vector>

namespace moru::resources {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> searchPaths;

bool isFile(const fs::path& path)
{
    // With an error code passed in, a failed lookup counts as "no file here" instead of throwing.
    std::error_code error;
    return fs::is_regular_file(path, error);
}

} // namespace

const fs::path& packagedRoot()
{
    // Worked out on the first call and then kept: a program at /opt/app/bin/client gives
    // /opt/app/res.
    static const fs::path root = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "res";
    return root;
}

void addSearchPath(const fs::path& folder)
{
    // A folder added twice keeps its first place.
    if (std::ranges::find(searchPaths, folder) == searchPaths.end())
        searchPaths.push_back(folder);
}

void clearSearchPaths()
{
    searchPaths.clear();
}

std::optional<fs::path> find(std::string_view path)
{
    for (const fs::path& folder : searchPaths)
        if (isFile(folder / path))
            return folder / path;
    if (isFile(packagedRoot() / path))
        return packagedRoot() / path;
    return std::nullopt;
}

std::optional<std::string> read(std::string_view path)
{
    const auto file = find(path);
    return file ? readFile(*file) : std::nullopt;
}

std::optional<std::string> readFile(const fs::path& file, std::size_t maxBytes)
{
    // Opened at once, not looked at first: what is looked at may be swapped for a FIFO before it is opened.
    RegularFile input(file, O_RDONLY);
    if (!input.isOpen())
        return std::nullopt;
    std::string content;
    std::array<char, 65536> buffer{};
    while (true) {
        // The request never exceeds what the limit leaves: with `maxBytes` 100000, the first asks
        // for 65536 bytes and the second for at most 34464.
        const auto count = input.read(std::span(buffer).first(std::min(buffer.size(), maxBytes - content.size())));
        if (!count)
            return std::nullopt;
        content.append(buffer.data(), *count);
        // Less than a full buffer ends the loop, which also covers an empty file and a limit of 0.
        // The second test stops at a limit that is an exact multiple of the buffer.
        if (*count < buffer.size() || content.size() == maxBytes)
            return content;
    }
}

} // namespace moru::resources
