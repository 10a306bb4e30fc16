/// A program that runs beside a test and never outlives it.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <system_error>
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

    /// Sends the signal, unless the program is known to have ended. Its id is signalled only while a wait can still
    /// reap it: the id of a program that has been reaped may be another program's by now.
    void signal(int signal);
    /// Waits for the end. Gives the exit code, or 128 plus the signal that ended it. A wait that fails throws
    /// std::system_error, then and at every later wait.
    int wait();
    /// The same, but a program that has not ended within the patience is killed.
    int wait(std::chrono::milliseconds patience);
    /// Sends the signal and waits for the end.
    int stop(int signal);
    int stop(int signal, std::chrono::milliseconds patience);

    /// Its id, to look at it by, while a wait can still reap it; nothing after that, when the id may be another
    /// program's.
    std::optional<pid_t> id() const;

private:
    /// The exit code once the program has been reaped; nothing while it may still run.
    std::optional<int> reap(int options);

    pid_t _pid = 0;
    int _output = -1;
    std::optional<int> _exitCode;
    /// Why a wait failed. The id is then no longer ours to signal or to look at.
    std::optional<std::error_code> _lost;
};

} // namespace moru::test
