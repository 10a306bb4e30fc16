/*
 * Scrolls through the shop page, buys from several of its sections and takes pictures before and
 * after. The purchases build on each other within one client: rewards have to be closed before the
 * next tap, and the later pictures show what the earlier purchases changed. A second test opens
 * the same page with an altered channel row and a server played by the test.
 */
#include "data/cfg_channel.h"
#include "host/widget/list_view.h"
#include "support/client/main_scene.h"
#include "support/client/rewards.h"
#include "tour/tour.h"

namespace moru::test {
namespace {

TEST_P(Tour, Shop)
{
    Client& client = start();
    enterMainScene(client);
    openPage(client, "shop");
    auto& page = dynamic_cast<host::ListView&>(client.get("page_shop"));
    // The names stand in the order of the page's items, because one index picks both the item to
    // jump to and the picture's name. A section added to the page in between needs its name at the
    // same place.
    const char* sections[] = {"limit_discount", "daily_special", "boxes", "gold_packs", "passes", "diamond_packs"};
    for (int index = 0; index < std::ssize(sections); ++index) {
        page.jumpToItem(index);
        client.run(Client::settleSeconds);
        shot(T("shop_%s", sections[index]));
    }
    page.jumpToItem(page.getItemCount() - 1, {0, 0}, {0, 0});
    client.run(Client::settleSeconds);
    shot("shop_bottom");

    client.tap("spbtnDiamond");
    shot("shop_diamond_jump");

    client.tap("pnl_royal_box_shop/pnlNomalShopDetail/spbtn#1");
    client.waitFor("view_reward_box_detail");
    shot("shop_box_detail");
    client.tap("imgbtnOpen");
    client.waitFor("view_reward_show");
    // The cards fly in before the list settles.
    client.run(3);
    shot("shop_purchase_result");
    closeRewards(client);

    page.jumpToItem(0);
    client.tap("spbtnInfo");
    client.tap("imgbtnOpen");
    closeRewards(client);
    client.tap("pnl_daily_special_shop/'免费'");
    confirmIfBox(client);
    closeRewards(client);
    page.jumpToItem(0);
    client.run(Client::settleSeconds);
    shot("shop_bought");
    client.tap("spbtnInfo");
    shot("shop_bought_bundle_detail");
    client.tapAt({10, 10});

    client.tap("imgbtnEmoticon");
    // The button turns gray only some time after the tap, so the test waits for it before buying
    // again. The assertion ends the test if that never happens.
    ASSERT_TRUE(client.waitUntil([&] { return client.get("imgbtnEmoticon").isGray(); }));
    client.tap("pnl_senior_box_shop/pnlNomalShopDetail/spbtn#2");
    closeRewards(client);
    // Index 4 is the passes, as in the list of sections above.
    page.jumpToItem(4);
    client.run(Client::settleSeconds);
    shot("shop_owned");
}

TEST_P(Tour, ShopOfAChannelWithoutDiamondPacks)
{
    // The session asks for it until it ends, after this body.
    static ChannelRow channel;
    // The lambda returns a reference to the static row, not a copy, so the changes made after this
    // call are seen whenever the row is asked for again.
    OfflineClient& offline = startOffline([]() -> const ChannelRow& { return channel; });
    channel = currentChannel();
    // The other fields keep the values of the current channel, so the page differs by the market
    // alone.
    channel.market = 99'999;
    Client& client = offline.client;
    // What the game server pushes at every login, and the emoji pack shows.
    offline.peer.push(pto::rpc_client_emoji_info{});
    client.show<MainScene>();
    openPage(client, "shop");
    auto& page = dynamic_cast<host::ListView&>(client.get("page_shop"));
    page.jumpToItem(4);
    client.run(Client::settleSeconds);
    shot("shop_without_diamond_packs");
}

} // namespace
} // namespace moru::test
