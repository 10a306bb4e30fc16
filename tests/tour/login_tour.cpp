/*
 * Takes pictures on the way from the login page to the loading screen, and one of a sheet with 44
 * moru icons and a button in both of its states.
 */
#include "tour/tour.h"
#include "ui/base/base_scene.h"
#include "ui/base/common_message_pop_layer.h"
#include "ui/debug/debug_pop_layer.h"
#include "ui/prefab/prefab_common_ball.h"

namespace moru::test {
namespace {

TEST_P(Tour, Login)
{
    Client& client = start();
    client.game().startup();
    client.waitFor("editAccount");
    client.type("editAccount", "小明 Ming");
    shot("login");

    CommonMessagePopLayer::confirm("消息对话框里的文字会自动换行，并且始终留在框内。", {});
    client.run(2.5);
    shot("message");
    client.tap("imgbtnCancel");

    DebugPopLayer::open();
    client.type("editLine", "/rpc rpc_client_tell_me(\"你好\")");
    shot("console");
    client.tap("spbtnGo");
    // The one check in this test that is no picture: the text given to the typed command has to
    // come back as the toast.
    EXPECT_EQ(client.text("toast"), "你好");
    client.tap("spbtnClose");

    client.tap("spbtnLogin", 0);
    client.waitFor("'Loading...'");
    shot("loading");
}

TEST_P(Tour, EveryMoru)
{
    Client& client = start();
    auto& scene = client.show<BaseScene>();
    gUITool::addBackground(scene, gResPathTool::BG_RES::MAIN_SCENE);
    constexpr int columns = 6;
    for (int index = 0; index < 44; ++index) {
        const int row = index / columns;
        auto& icon = scene.add<PrefabCommonBall>();
        // The first value runs from 1 to 44, while the second goes round from 1 to 7, so
        // neighbouring icons differ in it.
        icon.setData(index + 1, index % 7 + 1);
        // Six to a row, from the top down: index 43 is in row 7, column 1, at x 285 and y 520,
        // which leaves the space around y 200 to the two buttons.
        icon.setPosition(115 + 170 * (index % columns), 1780 - 180 * row);
    }
    for (const bool enable : {true, false}) {
        auto& button = scene.add<host::Sprite>("sprite/btn_competing.png");
        button.setPosition(enable ? 290 : 790, 200);
        gUITool::registerButton(button, {}).setEnable(enable);
    }
    shot("every_moru");
}

} // namespace
} // namespace moru::test
