/// Paths as long or as deep as the system allows, for what a look along an untrusted path costs.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace moru::test {

/// "a/a/…/b": short segments that make up exactly that many bytes, at least one.
std::string pathOfShortSegments(std::size_t bytes);

/// Makes folders of one-letter names, each inside the one before, as far down from the root as a path can go with a
/// short name left at its end, where looking up the path so far for each segment would cost the square of the depth.
/// Gives the deepest one's path from the root, ending in "/".
std::string makeDeepFolders(const std::filesystem::path& root);

} // namespace moru::test
