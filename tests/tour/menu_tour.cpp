#include "support/client/main_scene.h"
#include "tour/tour.h"
#include "ui/main_scene/pop_layer/list_pop_layers.h"

namespace moru::test {
namespace {

TEST_P(Tour, Menu)
{
    Client& client = start({});
    enterMainScene(client);
    client.waitFor("view_notice");
    shot("notice");
    client.tap("imgbtnSure");

    client.tap("spbtnMore");
    shot("menu");
    client.tap("imgbtnOpen");

    const struct {
        std::string entry, sign, picture;
    } entries[] = {{"更新说明", "view_version_desc", "update_notes"},
                   {"对战排位", "textRank", "ranking_duel"},
                   {"协同战排位", "textTitleDesc", "ranking_coop"},
                   {"战斗记录", "textWinState", "records"},
                   {"信箱", "textMessageTitle", "mail"},
                   {"设置", "sliderMusic", "settings"}};
    for (const auto& [entry, sign, picture] : entries) {
        client.tap("spbtnMore");
        client.tap("view_menu/'" + entry + "'");
        client.waitFor(sign);
        shot(picture);
        client.tap("spbtnClose");
    }

    client.tap("spPlayerInfoBg");
    shot("my_information");
    client.tap("imgbtnChangeName");
    client.type("editName", "新的名字");
    shot("rename");

    ShopSecSurePopLayer::open();
    client.waitFor("view_shop");
}

} // namespace
} // namespace moru::test
