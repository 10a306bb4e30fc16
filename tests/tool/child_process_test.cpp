#include "support/child_process.h"

#include <gtest/gtest.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstddef>
#include <functional>
#include <system_error>

namespace moru::test {
namespace {

/// The system reaps every child itself while the signal is ignored, and leaves nothing for a wait to find.
class ChildrenReapedBySystem {
public:
    ChildrenReapedBySystem()
    {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigaction(SIGCHLD, &ignore, &_before);
    }
    ~ChildrenReapedBySystem() { sigaction(SIGCHLD, &_before, nullptr); }
    ChildrenReapedBySystem(const ChildrenReapedBySystem&) = delete;
    ChildrenReapedBySystem& operator=(const ChildrenReapedBySystem&) = delete;

private:
    struct sigaction _before {};
};

TEST(ChildProcess, AWaitThatFailsIsReportedRatherThanTakenForAnExitOf0)
{
    const ChildrenReapedBySystem reaped;
    ChildProcess ended([] { return 3; });
    EXPECT_THROW(ended.wait(), std::system_error);
    EXPECT_THROW(ended.wait(), std::system_error) << "and at every wait after it";
    ChildProcess stopped([] {
        pause();
        return 3;
    });
    EXPECT_THROW(stopped.stop(SIGTERM, std::chrono::seconds(5)), std::system_error);
}

/// From here on, a signal sent to that id ends this process with SIGSYS.
void forbidSignalsTo(pid_t id)
{
    std::array filter{
        sock_filter BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        sock_filter BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_kill, 0, 3),
        // The low half of the first argument, on a machine that puts it first.
        sock_filter BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args)),
        sock_filter BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<std::uint32_t>(id), 0, 1),
        sock_filter BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS),
        sock_filter BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    const sock_fprog program{.len = filter.size(), .filter = filter.data()};
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 || prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0)
        throw std::system_error(errno, std::generic_category(), "seccomp");
}

TEST(ChildProcess, NeverSignalsAProgramOnceItHasBeenReaped)
{
    // Once reaped, its id may be another program's, which a signal would reach. A wait that fails leaves the same:
    // the system reaped the program.
    struct Case {
        const char* name;
        bool isReapedBySystem;
        std::function<int()> main;
        std::function<void(ChildProcess&)> end;
    };
    const auto ignoreFailure = [](const std::function<void()>& use) {
        try {
            use();
        } catch (const std::system_error&) {
        }
    };
    const Case cases[] = {
        {"waited for", false, [] { return 3; }, [](ChildProcess& child) { child.wait(); }},
        {"stopped", false, [] { return pause(); }, [](ChildProcess& child) { child.stop(SIGTERM); }},
        {"a wait failed", true, [] { return 3; }, [&](ChildProcess& child) { ignoreFailure([&] { child.wait(); }); }},
        {"a stop failed", true, [] { return pause(); },
         [&](ChildProcess& child) { ignoreFailure([&] { child.stop(SIGTERM, std::chrono::seconds(5)); }); }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // In a copy of this process, which the filter would end.
        ChildProcess sandbox([&] {
            std::optional<ChildrenReapedBySystem> reaped;
            if (test.isReapedBySystem)
                reaped.emplace();
            ChildProcess child(test.main);
            const pid_t id = child.id().value();
            test.end(child);
            forbidSignalsTo(id);
            child.signal(SIGTERM);
            ignoreFailure([&] { child.stop(SIGKILL, std::chrono::seconds(5)); });
            // Nor is the id handed out.
            return child.id() ? 1 : 0;
        });
        EXPECT_EQ(sandbox.wait(), 0) << 128 + SIGSYS << " is SIGSYS: the id was signalled";
    }
}

} // namespace
} // namespace moru::test
