#include "support/client/main_scene.h"
#include "tour/tour.h"

namespace moru::test {
namespace {

TEST_P(Tour, BattlePage)
{
    Client& client = start();
    enterMainScene(client);
    shot("battle_page");
}

} // namespace
} // namespace moru::test
