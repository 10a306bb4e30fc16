#include "battle_logic/battle_const.h"
#include "module/pto_data/arena_data.h"
#include "module/pto_data/honor_token_data.h"
#include "module/pto_data/mission_data.h"
#include "module/user/user.h"
#include "scene/battle_scene.h"
#include "support/client/main_scene.h"
#include "ui/base/base_pop_layer.h"
#include "ui/prefab/prefab_ball_small_item.h"

#include <gtest/gtest.h>

namespace moru {
namespace {

struct EventsErrands : testing::Test, test::OnlineClient {
    EventsErrands()
        : OnlineClient(
              {"--no-notices", "--round-seconds", "8", "--start-hp", "1", "--start-sp", "3000", "--speed", "3"})
    {
        test::enterMainScene(client);
    }

    /// Waits for the pop-up that shows what was received, and closes it.
    void closeReward()
    {
        client.waitFor("imgbtnOpen");
        client.tap("imgbtnOpen");
    }

    std::string gold() const { return client.text("topNode/textnumCoin"); }

    /// The place of a mission among the rows, which first come in the order of their ids.
    static int rowOf(std::string_view mid)
    {
        int row = 0;
        for (const auto& [id, mission] : mission_data().getMissionByType()) {
            ++row;
            if (id == mid)
                return row;
        }
        return 0;
    }

    /// Plays a match from the entry panel's start button: buying on every chance wins against the practice partner,
    /// and giving up loses at once. Back on the main scene, it opens the arena again.
    void playArenaMatch(bool toWin)
    {
        client.tap("spbtnStart");
        ASSERT_TRUE(client.waitUntil([&] { return client.isShowing<BattleScene>() && client.has("spbtnGiveUp"); }, 60));
        if (toWin) {
            ASSERT_TRUE(client.waitUntil(
                [&] {
                    if (client.has("spbtnBuy") && !client.has("imgbtnOK"))
                        client.tap("spbtnBuy", 0.1);
                    return client.has("imgbtnOK");
                },
                240));
        } else {
            // The boss roulette covers the board at first.
            const std::string question = "'是否认输，放弃该场战斗？'";
            ASSERT_TRUE(client.waitUntil(
                [&] {
                    if (!client.has(question) && BasePopLayer::getCurPopLayerNum() == 0)
                        client.tap("spbtnGiveUp");
                    return client.has(question);
                },
                60));
            client.tap("imgbtnOK");
            client.waitFor("imgbtnOK", 60);
        }
        client.tapAt({20, 20});
        client.tap("imgbtnOK", 0.6);
        test::waitForMainScene(client);
        test::openPage(client, "event");
        client.tap("spbtnFrame");
        client.waitFor("pnl_arena_entry");
    }
};

TEST_F(EventsErrands, ClaimAndReplaceMissions)
{
    client.tap("spbtnTask");
    client.waitFor("view_mission");

    const MissionData::Missions missions = mission_data().getMissionByType();
    const auto claimable = std::ranges::find_if(
        missions, [](const auto& entry) { return entry.second.getMissionShowState() == Mission::ShowState::CAN_GET; });
    ASSERT_NE(claimable, missions.end());
    const std::string mid = claimable->first;
    const int row = rowOf(mid);
    const int reward = amountOf(claimable->second.cfgInfo().reward, item_key::GOLD);
    const int goldBefore = gUser().getGold();

    client.tap(T("view_mission/imgTaskAwardBg#%s", row));
    ASSERT_TRUE(client.waitUntil(
        [&] { return mission_data().getMission(mid)->getMissionShowState() == Mission::ShowState::COMPLETE; }));
    EXPECT_EQ(gold(), std::to_string(goldBefore + reward));
    closeReward();

    // The replacement takes the place of the mission that it replaces, and the list keeps its length.
    const int rows = client.count("view_mission/textTaskDesc");
    const std::string other =
        std::ranges::find_if(missions, [&](const auto& entry) { return entry.first != mid; })->first;
    const int place = rowOf(other);
    const std::string description = client.text(T("view_mission/textTaskDesc#%s", place));
    client.tap(T("view_mission/imgBtnChange#%s", place));
    ASSERT_TRUE(client.waitUntil([&] { return mission_data().getMission(other) == nullptr; }));
    client.run(0.3);
    EXPECT_EQ(client.count("view_mission/textTaskDesc"), rows);
    EXPECT_NE(client.text(T("view_mission/textTaskDesc#%s", place)), description);
    EXPECT_EQ(client.text(T("view_mission/textTaskDesc#%s", row)), claimable->second.cfgInfo().description);
}

TEST_F(EventsErrands, ClaimAnHonourReward)
{
    // Milestone 2 gives 1000 gold free and 20000 with the royal pass, which this player lacks.
    ASSERT_FALSE(honor_token_data().getIsVipToken());
    ASSERT_FALSE(honor_token_data().getIdIsReceviedFree(2));
    const int goldBefore = gUser().getGold();

    client.tap("lvHonorReward/spbtnVipReward#2");
    client.run(1);
    EXPECT_EQ(gUser().getGold(), goldBefore);

    client.tap("lvHonorReward/spbtnBaseReward#2");
    ASSERT_TRUE(client.waitUntil([&] { return honor_token_data().getIdIsReceviedFree(2); }));
    ASSERT_TRUE(client.waitUntil([&] { return gold() == std::to_string(goldBefore + 1000); }));
    EXPECT_TRUE(client.has("lvHonorReward/spFreeTick#2"));
    closeReward();

    client.tap("lvHonorReward/spbtnBaseReward#2");
    client.run(1);
    EXPECT_EQ(gUser().getGold(), goldBefore + 1000);
}

TEST_F(EventsErrands, RunTheArenaFromTicketToReward)
{
    const int diamonds = gUser().getDiamond();
    test::openPage(client, "event");
    client.tap("spbtnFrame");
    EXPECT_EQ(client.text("textMessage"), "是否花费100钻石购买入场券？");
    client.tap("imgbtnOK");
    client.waitFor("pnl_arena_select");
    ASSERT_TRUE(
        client.waitUntil([&] { return client.text("topNode/textnumDiamond") == std::to_string(diamonds - 100); }));

    std::vector<int> picked;
    while (!client.has("pnl_arena_entry")) {
        ASSERT_LT(picked.size(), 5U);
        const std::vector<int> offers = arena_data().getSelectableBalls();
        client.tap("pnl_arena_select/select-1");
        picked.push_back(offers.front());
        // The deck and the next offers come in two messages. The next offers never hold the moru just picked, so
        // they differ from these; a pick from offers that are gone would be refused.
        ASSERT_TRUE(client.waitUntil([&] {
            return arena_data().getCurBalls().size() == picked.size() &&
                   (picked.size() == MAX_MORU_TEMPLATE_NUM || arena_data().getSelectableBalls() != offers);
        }));
        client.run(0.3);
    }
    ASSERT_EQ(arena_data().getCurBalls(), picked);
    for (std::size_t slot = 0; slot < picked.size(); ++slot)
        EXPECT_EQ(dynamic_cast<BallSmallItem&>(client.get(T("pnl_arena_entry/ball-%s", slot + 1))).getQxType(),
                  picked[slot]);
    EXPECT_EQ(client.text("textStart"), "开始匹配");

    // The server's count of the match may arrive after the result.
    playArenaMatch(true);
    ASSERT_TRUE(client.waitUntil([&] { return client.text("pnl_arena_entry/textnumWin") == "1"; }));

    const int goldBefore = gUser().getGold();
    client.tap("lvWinReward/spbtnReward#1");
    ASSERT_TRUE(client.waitUntil([&] { return gold() == std::to_string(goldBefore + 100); }));
    client.waitFor("lvWinReward/spTick");
    closeReward();

    for (int loss = 1; loss <= 3; ++loss) {
        playArenaMatch(false);
        client.waitFor("pnl_arena_entry/spLoseCheck" + std::to_string(loss));
    }
    client.waitFor("'结束该轮'");
    client.tap("spbtnStart");
    client.waitFor("nodeCost");
    EXPECT_FALSE(client.has("pnl_arena_entry"));
    EXPECT_TRUE(arena_data().isNothing());
}

} // namespace
} // namespace moru
