/// A program that runs beside a test and never outlives it.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace moru::test {

class ChildProcess {
public:
    /// Its standard error is the test's own.
    ChildProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments);
    /// A copy of the test's own process that runs `main` and exits with its result. It shares both output streams.
    explicit ChildProcess(const std::function<int()>& main);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    /// The next line of its standard output, without the newline. Nothing once that has ended or stayed silent for as
    /// long as the patience.
    std::optional<std::string> readLine(std::chrono::milliseconds patience = std::chrono::minutes(1));

    /// Sends the signal and waits for the end. Gives the exit code, or 128 plus the signal that ended it. A wait that
    /// fails throws std::system_error.
    int stop(int signal);
    /// The same, but a program that has not ended within the patience is killed.
    int stop(int signal, std::chrono::milliseconds patience);
    int wait();

private:
    pid_t _pid = 0;
    int _output = -1;
    std::optional<int> _exitCode;
};

} // namespace moru::test
