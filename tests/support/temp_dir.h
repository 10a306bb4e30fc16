/// A folder of a test's own, removed with everything in it when the test ends.
#pragma once

#include <filesystem>
#include <string_view>

namespace moru::test {

class TempDir {
public:
    TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir();

    const std::filesystem::path& path() const { return _path; }

    /// Writes a file, making the folders on its way, and returns its full path.
    std::filesystem::path write(const std::filesystem::path& relative, std::string_view content) const;

private:
    std::filesystem::path _path;
};

/// A file or folder under tests/fixtures.
std::filesystem::path fixturePath(const std::filesystem::path& relative);

/// One of the programs built beside the running one.
std::filesystem::path programPath(std::string_view name);

} // namespace moru::test
