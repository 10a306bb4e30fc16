#include "support/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <system_error>
#include <thread>

namespace moru::test {
namespace {

/// Returns 0 in the child.
pid_t forkChild()
{
    const pid_t pid = fork();
    if (pid < 0)
        throw std::system_error(errno, std::generic_category(), "fork");
    // For a test that crashes, and so runs no destructor.
    if (pid == 0)
        prctl(PR_SET_PDEATHSIG, SIGKILL);
    return pid;
}

/// The exit code, or 128 plus the signal that ended the program.
int exitCodeOf(int status)
{
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

} // namespace

ChildProcess::ChildProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments)
{
    std::vector<std::string> words{program.string()};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv(words.size() + 1, nullptr);
    for (std::size_t i = 0; i < words.size(); ++i)
        argv[i] = words[i].data();

    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0)
        throw std::system_error(errno, std::generic_category(), "pipe");
    _pid = forkChild();
    if (_pid == 0) {
        dup2(ends[1], STDOUT_FILENO);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(ends[1]);
    _output = ends[0];
}

ChildProcess::ChildProcess(const std::function<int()>& main)
{
    // Or the child would print what is still buffered a second time.
    std::fflush(nullptr);
    _pid = forkChild();
    // An exception must not unwind into the child's copy of the test, and a plain exit lets the leak check run.
    if (_pid == 0)
        [&]() noexcept { std::exit(main()); }();
}

ChildProcess::~ChildProcess()
{
    try {
        stop(SIGKILL);
    } catch (const std::system_error&) {
        // The test has been told; there is nothing left to wait for.
    }
    if (_output >= 0)
        close(_output);
}

std::optional<std::string> ChildProcess::readLine(std::chrono::milliseconds patience)
{
    std::string line;
    pollfd output{.fd = _output, .events = POLLIN};
    for (char byte = 0; poll(&output, 1, static_cast<int>(patience.count())) > 0 && read(_output, &byte, 1) == 1;
         line += byte)
        if (byte == '\n')
            return line;
    return std::nullopt;
}

void ChildProcess::signal(int signal)
{
    if (!_exitCode && !_lost)
        kill(_pid, signal);
}

int ChildProcess::wait()
{
    while (!_exitCode)
        reap(0);
    return *_exitCode;
}

int ChildProcess::wait(std::chrono::milliseconds patience)
{
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!reap(WNOHANG)) {
        if (std::chrono::steady_clock::now() > deadline)
            return stop(SIGKILL);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return *_exitCode;
}

int ChildProcess::stop(int signal)
{
    this->signal(signal);
    return wait();
}

int ChildProcess::stop(int signal, std::chrono::milliseconds patience)
{
    this->signal(signal);
    return wait(patience);
}

std::optional<pid_t> ChildProcess::id() const
{
    return _exitCode || _lost ? std::nullopt : std::optional(_pid);
}

std::optional<int> ChildProcess::reap(int options)
{
    if (_lost)
        throw std::system_error(*_lost, "waitpid");
    if (_exitCode)
        return _exitCode;
    int status = 0;
    pid_t reaped = 0;
    while ((reaped = waitpid(_pid, &status, options)) < 0 && errno == EINTR) {
    }
    // A wait that fails has no exit code to give, and must not pass for one.
    if (reaped < 0) {
        _lost = std::error_code(errno, std::generic_category());
        throw std::system_error(*_lost, "waitpid");
    }
    if (reaped > 0)
        _exitCode = exitCodeOf(status);
    return _exitCode;
}

} // namespace moru::test
