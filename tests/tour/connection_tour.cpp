/*
 * Takes pictures of what the client shows once its game link reports that it was closed, and once
 * a battle's server has gone quiet.
 */
#include "scene/main_scene.h"
#include "support/client/offline_match.h"
#include "tour/tour.h"

namespace moru::test {
namespace {

TEST_P(Tour, ConnectionLost)
{
    OfflineClient& offline = startOffline();
    offline.client.show<MainScene>();
    offline.peer.gameLink().error = host::SocketError::Closed;
    offline.client.run(1);
    shot("connection_lost");
}

TEST_P(Tour, BattleServerSilent)
{
    OfflineClient& offline = startOffline();
    OfflineMatch match(offline.client, offline.peer);
    match.begin();
    match.playSeconds(5);
    // Only the client runs from here on: for 15.5 seconds the test neither plays the match nor
    // pushes a phase.
    offline.client.run(15.5);
    shot("battle_server_silent");
}

} // namespace
} // namespace moru::test
