#include "tool/logger.h"
#include "tool/settings.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace {

/// Starts every test from the same settings: no display, no sound and, unless MORU_TEST_LOG is set, little logging.
class FreshSettings final : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo& /*test*/) override
    {
        moru::settings() = {};
        moru::settings().LOG_LEVEL = std::getenv("MORU_TEST_LOG") ? moru::gLogger::DEBUG : moru::gLogger::WARN;
        moru::gIsClientVersion = true;
    }
};

} // namespace

int main(int argc, char** argv)
{
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshSettings);
    return RUN_ALL_TESTS();
}
