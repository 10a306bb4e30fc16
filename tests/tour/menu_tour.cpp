/*
 * Walks a client through the main scene's menu and pop-ups, taking a named picture at each stop.
 * Two of the tests talk to a started server, the third plays the server itself and pushes overlong
 * and broken values. In each test the client must be in the main scene before the first tap, and a
 * view is closed before the menu is opened for the next. Few values are checked here: a wait or a
 * tap that finds its widget, and the fixture's look at the log afterwards, do the checking.
 */
#include "host/widget/list_view.h"
#include "scene/main_scene.h"
#include "support/client/main_scene.h"
#include "tour/tour.h"
#include "ui/main_scene/pop_layer/reward_box_detail_panel.h"
#include "ui/main_scene/pop_layer/reward_pop_layers.h"
#include "ui/main_scene/pop_layer/shop_sec_sure_pop_layer.h"

namespace moru::test {
namespace {

TEST_P(Tour, Menu)
{
    // The empty list replaces the default of `--no-notices`, which is why the notice view can be
    // waited for right after the main scene is entered.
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

    // Each row holds the menu text to tap, a widget that shows the view is there, and the name of
    // the picture. The sign has to belong to the opened view, or the wait could end before the
    // view appears.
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
        if (picture == "mail") {
            // The cast to a reference throws `std::bad_cast` if the widget is not a list, so a
            // changed prefab ends the test here instead of scrolling nothing.
            auto& list = dynamic_cast<host::ListView&>(client.get("view_email_message/lvPnl"));
            list.scrollToPercent(100);
            client.run(Client::settleSeconds);
            shot("mail_done");
        }
        // The view must be closed before the next round, which starts at `spbtnMore` again.
        client.tap("spbtnClose");
    }

    client.tap("spPlayerInfoBg");
    shot("my_information");
    client.tap("imgbtnChangeName");
    client.type("editName", "新的名字");
    shot("rename");

    // This view is opened directly, not through taps, and no picture is taken: reaching
    // `view_shop` is the whole check.
    ShopSecSurePopLayer::open();
    client.waitFor("view_shop");
}

TEST_P(Tour, Rewards)
{
    Client& client = start();
    enterMainScene(client);

    // The same view is opened three times, each with another kind of cost, and the last time with
    // a list of items in place of a box key.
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

    // Builds a list of `count` different cards with growing amounts. For 4 the types are 4, 8, 12
    // and 16 with amounts 3, 6, 9 and 12; for 10 they go up to type 40 with amount 30.
    const auto cards = [](int count) {
        ItemList list;
        for (int type = 1; type <= count; ++type)
            list.push_back({item_key::ofMoru(type * 4), type * 3});
        return list;
    };
    OpenBoxPopLayer::open({cards(4), ItemAmount{"gold", 1280}});
    client.run(1);
    shot("open_box");
    // No tap comes between the opening box and this wait, so the reward view has to follow the box
    // by itself.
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

/// Texts far too long for their boxes, some of them broken, as a careless server might send them.
TEST_P(Tour, WildTexts)
{
    OfflineClient& offline = startOffline();
    Client& client = offline.client;
    client.show<MainScene>();
    // The byte 0xff never occurs in UTF-8, and the last two bytes begin a three-byte character
    // that is never finished. The loop then adds a ten-character name 40 times, so 400 readable
    // characters follow the broken start.
    std::string wild = std::string(40, '\xff') + "\xe5\x90";
    for (int index = 0; index < 40; ++index)
        wild += "名字特别特别长的玩家";
    const pto::PlayerSummary player{{7, wild, 999999999, 123}, {{1, 15}, {20, 15}, {44, 15}}};

    // No advert has come: the menu stays under the message.
    client.tap("spbtnMore");
    client.tap("view_menu/'公告'");
    shot("menu_no_notice");
    client.tap("imgbtnOK");
    client.tap("imgbtnOpen");

    // The mails are pushed before their view is opened, so it is built from stored data. The first
    // mail strains the reward, sender and message; the second leaves most fields at their
    // defaults.
    offline.peer.push(pto::rpc_client_mail_list{.mails = {
                                                    {.glbkey = "a",
                                                     .type = 2,
                                                     .reward = R"({"QX9999": 1, "gold": 2000000000, "diamond": 99999})",
                                                     .time = 999999999,
                                                     .sender = {wild},
                                                     .message = {0, wild}},
                                                    {.glbkey = "b", .message = {1, "[99999]"}},
                                                }});
    client.tap("spbtnMore");
    client.tap("view_menu/'信箱'");
    shot("wild_mail");
    client.tap("spbtnClose");

    client.tap("spbtnMore");
    client.tap("view_menu/'对战排位'");
    // Here the view is open already when the rows come, so the push has to fill a view on screen.
    // The same holds for the co-op ranking and the records below.
    offline.peer.push(pto::rpc_client_rank_list{.rows = {{player, 99999}, {player, 2}}});
    client.run(Client::settleSeconds);
    shot("wild_ranking");
    client.tap("spbtnClose");

    client.tap("spbtnMore");
    client.tap("view_menu/'协同战排位'");
    offline.peer.push(pto::rpc_client_rank_list_round{.rows = {{{player, player}, 99999, 1}, {{player}, 3, 2}}});
    client.run(Client::settleSeconds);
    shot("wild_ranking_coop");
    client.tap("spbtnClose");

    client.tap("spbtnMore");
    client.tap("view_menu/'战斗记录'");
    offline.peer.push(pto::rpc_client_battle_report_list{.reports = {{{player}, 1, 2, 99999}, {{player}, 0, 1, 0}}});
    client.run(Client::settleSeconds);
    shot("wild_records");
    client.tap("spbtnClose");

    // Like the mails, the notes arrive before the view that shows them is opened.
    offline.peer.push(pto::rpc_client_gonggao_board{{{wild, wild, wild}}});
    client.tap("spbtnMore");
    client.tap("view_menu/'更新说明'");
    shot("wild_update_notes");
}

} // namespace
} // namespace moru::test
