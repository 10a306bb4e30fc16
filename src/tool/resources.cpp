#include "tool/resources.h"

#include <algorithm>
#include <fstream>
#include <vector>

namespace moru::resources {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> searchPaths;

bool isFile(const fs::path& path)
{
    std::error_code error;
    return fs::is_regular_file(path, error);
}

} // namespace

const fs::path& packagedRoot()
{
    static const fs::path root = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "res";
    return root;
}

void addSearchPath(const fs::path& folder)
{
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

std::optional<std::string> readFile(const fs::path& file)
{
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error)
        return std::nullopt;
    std::string content(size, '\0');
    if (!std::ifstream(file, std::ios::binary).read(content.data(), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return content;
}

} // namespace moru::resources
