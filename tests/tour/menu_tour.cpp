#include "support/client/main_scene.h"
#include "tour/tour.h"
#include "ui/main_scene/pop_layer/list_pop_layers.h"
#include "ui/main_scene/pop_layer/reward_box_detail_panel.h"
#include "ui/main_scene/pop_layer/reward_pop_layers.h"

namespace moru::test {
namespace {

TEST_P(Tour, Menu)
{
    Client& client = start({});
    enterMainScene(client);
    client.waitFor("view_notice");
    shot("notice");
    client.tap("cbNoShow");
    shot("notice_ticked");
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

TEST_P(Tour, Rewards)
{
    Client& client = start();
    enterMainScene(client);

    RewardBoxDetail::open("box204", {"diamond", 500});
    client.run(Client::settleSeconds);
    shot("box_detail");
    client.tap("spbtnClose");
    RewardBoxDetail::open("box303", {cost_key::WIN_NUM, 6, 2});
    client.run(Client::settleSeconds);
    client.tap("view_reward_box_detail/spbtnTip");
    shot("box_detail_chances");
    client.tapAt({10, 10});
    client.tap("spbtnClose");
    RewardBoxDetail::open(ItemList{{"QX0031", 20}, {"diamond", 300}}, {cost_key::MONEY});
    client.run(Client::settleSeconds);
    shot("box_detail_items");
    client.tap("spbtnClose");

    const auto cards = [](int count) {
        ItemList list;
        for (int type = 1; type <= count; ++type)
            list.push_back({item_key::ofMoru(type * 4), type * 3});
        return list;
    };
    OpenBoxPopLayer::open({cards(4), ItemAmount{"gold", 1280}});
    client.run(1);
    shot("open_box");
    client.waitFor("view_reward_show/imgbtnOpen");
    client.run(1);
    shot("reward_cards");
    client.tap("imgbtnOpen");
    RewardShowPopLayer::open(cards(10));
    client.run(2);
    shot("reward_ten_cards");
    client.tap("imgbtnOpen");
    RewardShowPopLayer1::open({"diamond", 2500});
    client.run(1);
    shot("reward_item");
}

} // namespace
} // namespace moru::test
