/// A fresh folder that is deleted, with everything in it, when the test ends.
#pragma once

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace moru::test {

class TempFolder {
public:
    TempFolder()
    {
        std::string name = std::filesystem::temp_directory_path() / "moru-XXXXXX";
        // mkdtemp writes the chosen name over the X's in this buffer, so the path is taken from it
        // only afterwards.
        if (mkdtemp(name.data()) == nullptr)
            throw std::system_error(errno, std::generic_category(), name);
        _path = name;
    }

    ~TempFolder()
    {
        // A throwing destructor would end the program, so a failed removal is dropped.
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }

    // A copy would delete the folder while the other object still used it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return _path; }
    // An absolute argument replaces the folder instead of extending it, as with the library's own
    // operator.
    std::filesystem::path operator/(const std::filesystem::path& relative) const { return _path / relative; }

private:
    std::filesystem::path _path;
};

} // namespace moru::test
