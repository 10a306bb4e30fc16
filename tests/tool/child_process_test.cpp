#include "support/child_process.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <system_error>

namespace moru::test {
namespace {

TEST(ChildProcess, AWaitThatFailsIsReportedRatherThanTakenForAnExitOf0)
{
    // With the signal ignored, the system reaps every child itself and leaves nothing for a wait to find.
    struct sigaction ignore {};
    struct sigaction before {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGCHLD, &ignore, &before);
    {
        ChildProcess ended([] { return 3; });
        EXPECT_THROW(ended.wait(), std::system_error);
        ChildProcess stopped([] {
            pause();
            return 3;
        });
        EXPECT_THROW(stopped.stop(SIGTERM, std::chrono::seconds(5)), std::system_error);
    }
    sigaction(SIGCHLD, &before, nullptr);
}

} // namespace
} // namespace moru::test
