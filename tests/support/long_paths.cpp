/*
 * Builds paths near the system's limits, one as plain text and one as real folders.
 */
#include "support/long_paths.h"

#include <climits>

namespace moru::test {

std::string pathOfShortSegments(std::size_t bytes)
{
    std::string path;
    path.reserve(bytes);
    // For 5 bytes this gives "a/a/" and then one "b"; for 4 it stops at "a/" and the resize adds
    // "bb".
    while (path.size() + 2 < bytes)
        path += "a/";
    path.resize(bytes, 'b');
    return path;
}

std::string makeDeepFolders(const std::filesystem::path& root)
{
    std::string folder;
    for (std::filesystem::create_directories(root); (root / folder).native().size() + 40 < PATH_MAX; folder += "d/")
        std::filesystem::create_directory(root / folder / "d");
    return folder;
}

} // namespace moru::test
