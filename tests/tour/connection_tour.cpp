#include "scene/main_scene.h"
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

} // namespace
} // namespace moru::test
