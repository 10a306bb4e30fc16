/*
 * Makes a uniquely named folder that lasts as long as its object, writes files into it, and finds
 * fixtures and built programs relative to the packaged resources.
 */
#include "support/temp_dir.h"

#include "tool/resources.h"

#include <cstdlib>
#include <fstream>

namespace moru::test {

namespace fs = std::filesystem;

TempDir::TempDir()
{
    std::string pattern = fs::temp_directory_path() / "moru-XXXXXX";
    // mkdtemp replaces the X's in place, so the pattern is a real path only after this call.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder");
    _path = pattern;
}

TempDir::~TempDir()
{
    std::error_code ignored;
    // The error code overload keeps a failed removal from throwing out of the destructor.
    fs::remove_all(_path, ignored);
}

fs::path TempDir::write(const fs::path& relative, std::string_view content) const
{
    fs::path file = _path / relative;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
    return file;
}

fs::path fixturePath(const fs::path& relative)
{
    return resources::packagedRoot().parent_path() / "fixtures" / relative;
}

fs::path programPath(std::string_view name)
{
    return resources::packagedRoot().parent_path() / "bin" / name;
}

} // namespace moru::test
