/// The fixture of the tour, which visits every screen at two shapes of window and saves pictures under build/screens.
///
///     TEST_P(Tour, Shop)
///     {
///         test::Client& client = start();
///         …
///         shot("shop");
///     }
#pragma once

#include "support/client/offline_client.h"
#include "support/client/online_client.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

namespace moru::test {

/// The parameter is the height of a window that is 9 wide. A resource or prefab that is missing fails the test.
class Tour : public testing::TestWithParam<int> {
protected:
    /// A client that has not started up yet, and its server.
    Client& start(const std::vector<std::string>& serverOptions = {"--no-notices"});
    /// A logged-in client whose servers the test plays itself.
    OfflineClient& startOffline(ChannelSource channel = currentChannel);
    /// A client of the test's own making, which takes the tour's window.
    Client& startWith(GameOptions options);
    /// Saves build/screens/9xHEIGHT/NAME.png.
    void shot(const std::string& name);

    void TearDown() override;

private:
    LogCapture _log;
    std::optional<OnlineClient> _online;
    std::optional<OfflineClient> _offline;
    std::optional<Client> _plain;
};

} // namespace moru::test
