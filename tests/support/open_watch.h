/// Tells whether and how often any process opens a file: a mark that work has reached the file, which a test can
/// judge by where it would otherwise time the work.
#pragma once

#include <filesystem>

namespace moru::test {

class OpenWatch {
public:
    /// Counts from here on. The file must exist.
    explicit OpenWatch(const std::filesystem::path& file);
    ~OpenWatch();
    OpenWatch(const OpenWatch&) = delete;
    OpenWatch& operator=(const OpenWatch&) = delete;

    /// Waits until the file has been opened. False when it still has not after a long while.
    [[nodiscard]] bool wait();
    /// How often it has been opened so far.
    int opens();

private:
    /// Counts what has been reported, waiting at most that long for the first report.
    void take(int milliseconds);

    int _descriptor;
    int _opens = 0;
};

} // namespace moru::test
