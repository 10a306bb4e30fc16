/*
 * Starts one of three kinds of client in a window of the tested shape, saves its pictures, and
 * searches the log for missing resources once the test body is done. A start function has to run
 * before `shot`, which takes its picture from the client that was started.
 */
#include "tour/tour.h"

#include "tool/resources.h"

#include <gmock/gmock.h>

namespace moru::test {

Client& Tour::start(const std::vector<std::string>& serverOptions)
{
    settings().DEBUG = 1;
    return _online.emplace(serverOptions, GameOptions{.frame = {9, GetParam()}}).client;
}

OfflineClient& Tour::startOffline(ChannelSource channel)
{
    settings().DEBUG = 1;
    return _offline.emplace(host::Size(9, GetParam()), std::move(channel));
}

Client& Tour::startWith(GameOptions options)
{
    settings().DEBUG = 1;
    options.frame = host::Size(9, GetParam());
    return _plain.emplace(std::move(options));
}

void Tour::shot(const std::string& name)
{
    const auto screens = resources::packagedRoot().parent_path().parent_path() / "screens";
    // The online client is preferred, then the offline one. With none started, `value()` throws
    // `std::bad_optional_access`.
    Client& client = _online ? _online->client : _offline ? _offline->client : _plain.value();
    client.screenshot(screens / T("9x%d", GetParam()) / (name + ".png"));
}

void Tour::TearDown()
{
    // The lines are checked after the body, so one missing picture does not stop the remaining
    // screenshots. A line with "damaged font" or "No prefab" fails the test.
    for (const std::string& line : _log.lines())
        EXPECT_THAT(line, testing::Not(testing::ContainsRegex("(missing|damaged) (picture|font|resource)|No prefab")));
}

INSTANTIATE_TEST_SUITE_P(Screens, Tour, testing::Values(16, 20),
                         [](const auto& shape) { return T("9x%d", shape.param); });

} // namespace moru::test
