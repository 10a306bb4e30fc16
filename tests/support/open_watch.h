/// Tells when, and how often, some process opens a file.
#pragma once

#include <filesystem>

namespace moru::test {

class OpenWatch {
public:
    explicit OpenWatch(const std::filesystem::path& file);
    ~OpenWatch();
    OpenWatch(const OpenWatch&) = delete;
    OpenWatch& operator=(const OpenWatch&) = delete;

    /// Waits a long while for the file to be opened. False when it was not.
    [[nodiscard]] bool wait() const;
    /// How often the file has been opened since the watch began or the last count, without waiting.
    int count() const;

private:
    int _descriptor;
};

} // namespace moru::test
