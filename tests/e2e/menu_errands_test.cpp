#include "module/user/user.h"
#include "support/client/main_scene.h"
#include "support/client/online_client.h"

#include <gtest/gtest.h>

namespace moru {
namespace {

struct MenuErrands : testing::Test, test::OnlineClient {
    MenuErrands() { test::enterMainScene(client); }
};

TEST_F(MenuErrands, ClaimAMail)
{
    const int wealth = gUser().getGold() + gUser().getDiamond();
    client.tap("spbtnMore");
    client.tap("view_menu/'信箱'");
    client.tap("'领取'");
    EXPECT_TRUE(client.has("'已领取'"));
    ASSERT_TRUE(client.waitUntil([&] { return gUser().getGold() + gUser().getDiamond() > wealth; }));
    EXPECT_EQ(client.text("topNode/textnumCoin"), std::to_string(gUser().getGold()));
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
    ASSERT_TRUE(
        client.waitUntil([&] { return client.text("topNode/textnumDiamond") == std::to_string(diamonds - 150); }));
    client.waitFor("view_level/'0.00%'");
}

} // namespace
} // namespace moru
