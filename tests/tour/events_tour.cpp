#include "support/client/main_scene.h"
#include "tour/tour.h"

namespace moru::test {
namespace {

TEST_P(Tour, Missions)
{
    Client& client = start();
    enterMainScene(client);
    client.tap("spbtnTask");
    client.waitFor("view_mission");
    shot("missions");
}

} // namespace
} // namespace moru::test
