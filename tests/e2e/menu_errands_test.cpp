/*
 * Goes through the pop-ups of the main menu and the player's profile by touch, and checks labels,
 * user data and sound volumes after each errand. Two fixtures split the work. The first starts on
 * the main scene and serves errands that need one login. The second owns its data folder, server
 * and client separately, so a test can replace the client and log in again on the same device.
 */
#include "host/platform.h"
#include "host/widget/check_box.h"
#include "host/widget/list_view.h"
#include "host/widget/slider.h"
#include "module/user/user.h"
#include "support/client/main_scene.h"
#include "support/client/online_client.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace moru {
namespace {

struct MenuErrands : testing::Test, test::OnlineClient {
    MenuErrands() { test::enterMainScene(client); }

    // Needs the main scene uncovered, as it starts from the button there. The quotes pick the
    // entry by its label rather than by a node name.
    void choose(const std::string& entry)
    {
        client.tap("spbtnMore");
        client.tap("view_menu/'" + entry + "'");
    }
};

TEST_F(MenuErrands, ClaimAMail)
{
    const int gold = gUser().getGold();
    const int diamonds = gUser().getDiamond();
    choose("信箱");
    // The first mail brings 200 diamonds and 5000 gold, one tile each.
    EXPECT_EQ(client.text("view_email_message/lvPnl/rootPanel#1/textMessageTitle"), "系统邮件");
    EXPECT_FALSE(client.text("view_email_message/lvPnl/rootPanel#1/textMessageDetail").empty());
    EXPECT_EQ(dynamic_cast<host::ListView&>(client.get("view_email_message/lvPnl/rootPanel#1/lvPnl")).getItemCount(),
              2);
    EXPECT_EQ(client.text("view_email_message/lvPnl/rootPanel#1/textMessageTime"), "剩余30天");

    // Claiming changes the button in place; the list is sorted anew only when the pop-up is opened
    // again.
    client.tap("'领取'");
    EXPECT_EQ(client.text("view_email_message/lvPnl/rootPanel#1/textbtnDesc"), "已领取");
    ASSERT_TRUE(client.waitUntil([&] { return gUser().getGold() == gold + 5000; }));
    // Read without a wait of its own, so the diamonds must have arrived by the time the gold has.
    EXPECT_EQ(gUser().getDiamond(), diamonds + 200);
    EXPECT_EQ(client.text("topNode/textnumCoin"), std::to_string(gold + 5000));

    // After the box has burst, the reward goes away with its OK; reopened, the claimed mail has gone down among the
    // others that are done.
    client.waitFor("view_reward_show1/imgbtnOpen");
    client.tap("view_reward_show1/imgbtnOpen");
    client.tap("view_email_message/spbtnClose");
    choose("信箱");
    // The top row is now another mail, still to be claimed. The two that are done are the one
    // claimed above and one from before.
    EXPECT_EQ(client.text("view_email_message/lvPnl/rootPanel#1/textbtnDesc"), "领取");
    EXPECT_EQ(client.count("view_email_message/'已领取'"), 2);
}

TEST_F(MenuErrands, RenameAndResetTheWinRate)
{
    const int diamonds = gUser().getDiamond();
    client.tap("spPlayerInfoBg");
    client.tap("imgbtnChangeName");
    client.type("editName", "新的名字");
    client.tap("imgbtnBuy");
    client.waitFor("'改名成功!'");
    client.tap("imgbtnOK");
    EXPECT_FALSE(client.has("view_change_name"));
    EXPECT_EQ(client.text("textPlayerName"), "新的名字");

    client.tap("imgbtnChange");
    EXPECT_EQ(client.text("textMessage"), "是否花费50钻石重置胜率!");
    client.tap("imgbtnOK");
    // The rename costs 100 and the reset 50, hence 150 in all.
    ASSERT_TRUE(
        client.waitUntil([&] { return client.text("topNode/textnumDiamond") == std::to_string(diamonds - 150); }));
    client.waitFor("view_level/'0.00%'");
}

TEST_F(MenuErrands, TheVolumesStayAsTheyWereSet)
{
    choose("设置");
    // Drags from the middle of the slider to a share of its width, 0 being the left end and 1 the
    // right. On a slider 200 wide, a share of 0.3 ends 40 to the left of the middle. The scale is
    // included because touches are given in screen distances.
    const auto drag = [&](const std::string& slider, double share) {
        const host::Node& node = client.get(slider);
        const host::Vec2 middle = test::Client::centerOf(node);
        const double width = node.getContentSize().width * node.getScale();
        client.drag(middle, {middle.x + (share - 0.5) * width, middle.y});
    };
    // Both volumes start at the top.
    drag("sliderEffect", 0.3);
    drag("sliderMusic", 0);
    const int effect = dynamic_cast<host::Slider&>(client.get("sliderEffect")).getPercent();
    // A wide range, as the exact percentage depends on how the slider follows the finger. The
    // value reached is kept and compared exactly after reopening.
    EXPECT_GT(effect, 10);
    EXPECT_LT(effect, 60);
    EXPECT_EQ(dynamic_cast<host::Slider&>(client.get("sliderMusic")).getPercent(), 0);
    client.tap("spbtnClose");

    choose("设置");
    EXPECT_EQ(dynamic_cast<host::Slider&>(client.get("sliderEffect")).getPercent(), effect);
    // Music dragged down to 0 comes back as 1, which agrees with the volume of 0.01 below.
    EXPECT_EQ(dynamic_cast<host::Slider&>(client.get("sliderMusic")).getPercent(), 1);
    const host::Audio& audio = host::Platform::getInstance().audio();
    // Dividing by 100.0 keeps the fraction; a whole-number division would give 0.
    EXPECT_DOUBLE_EQ(audio.getEffectsVolume(), effect / 100.0);
    EXPECT_DOUBLE_EQ(audio.getMusicVolume(), 0.01);
}

/// With the server's advert and update notes.
struct MenuWithNotices : testing::Test {
    // Declared before the client, which keeps its data here, and therefore destroyed after it.
    test::TempDir dataDir;
    test::DevServerProcess server;
    // Optional, so that a test can end this client and start another while the server and the data
    // folder stay.
    std::optional<test::Client> client{std::in_place, GameOptions{.dataDir = dataDir.path()}};

    void choose(const std::string& entry)
    {
        client->tap("spbtnMore");
        client->tap("view_menu/'" + entry + "'");
    }
};

TEST_F(MenuWithNotices, EveryEntryOpensItsPopUp)
{
    test::enterMainScene(*client);
    // The advert opens unasked after the login and has to be closed before the menu can be
    // reached.
    client->waitFor("view_notice");
    client->tap("view_notice/spbtnClose");

    // Each row holds the menu label, the pop-up it opens and a node inside it. Waiting for that
    // node shows that the pop-up was filled, not merely opened.
    const struct {
        std::string entry, popUp, content;
    } entries[] = {{"公告", "view_notice", "spNoticeImg"},
                   {"更新说明", "view_version_desc", "'竞技场开放'"},
                   {"对战排位", "view_battle_pvp_rank", "textRank"},
                   {"协同战排位", "view_battle_cooperate_pvp_rank", "textTitleDesc"},
                   {"战斗记录", "view_battle_record", "textWinState"},
                   {"信箱", "view_email_message", "textMessageTitle"},
                   {"设置", "view_setting", "textPlayerId"}};
    for (const auto& [entry, popUp, content] : entries) {
        SCOPED_TRACE(entry);
        choose(entry);
        EXPECT_FALSE(client->has("view_menu"));
        client->waitFor(popUp + "/" + content);
        client->tap(popUp + "/spbtnClose");
        EXPECT_FALSE(client->has(popUp));
    }
}

TEST_F(MenuWithNotices, TheNoticeKeepsItsDoNotShowChoice)
{
    test::enterMainScene(*client);
    client->waitFor("view_notice");
    client->tap("cbNoShow");
    client->tap("view_notice/spbtnClose");

    // The next login on this device skips the advert, and the menu shows it still ticked.
    client.reset();
    // The same data folder makes this the same device, which is how the choice survives the
    // restart.
    client.emplace(GameOptions{.dataDir = dataDir.path()});
    test::enterMainScene(*client);
    // Gives the advert a second to appear; checked at once, its absence would prove little.
    client->run(1);
    EXPECT_FALSE(client->has("view_notice"));
    // The update notes may be open or not, so they are closed only while they are there.
    while (client->has("view_version_desc"))
        client->tap("view_version_desc/spbtnClose");
    choose("公告");
    EXPECT_TRUE(dynamic_cast<host::CheckBox&>(client->waitFor("view_notice/cbNoShow")).isSelected());

    // Clears the tick again, so the third login must bring the advert back.
    client->tap("cbNoShow");
    client->tap("view_notice/spbtnClose");
    client.reset();
    client.emplace(GameOptions{.dataDir = dataDir.path()});
    test::enterMainScene(*client);
    client->waitFor("view_notice");
}

} // namespace
} // namespace moru
