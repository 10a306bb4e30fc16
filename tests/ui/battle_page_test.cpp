#include "host/widget/list_view.h"
#include "scene/main_scene.h"
#include "support/client/offline_client.h"
#include "ui/item/item_level_exp.h"
#include "ui/main_scene/page_battle/honor_track.h"
#include "ui/main_scene/page_battle/page_battle_panel.h"
#include "ui/prefab/prefab_ball_small_item.h"

#include <gmock/gmock.h>

namespace moru {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct BattlePage : testing::Test, test::OfflineClient {
    BattlePage() { client.show<MainScene>(); }

    host::ListView& track() const { return dynamic_cast<host::ListView&>(client.get("lvHonorReward")); }

    void pushTrack(pto::rpc_client_honor_token_info info)
    {
        peer.push(std::move(info));
        client.run(0.2);
        peer.takeRequests();
    }

    /// The free track of a player with these honours.
    void showTrackAt(int honor, int maxHonor)
    {
        pto::UserProp profile = test::FakeServer::defaultProfile();
        profile.honor = honor;
        profile.maxHonor = maxHonor;
        peer.push(pto::rpc_client_user_prop{profile});
        pushTrack({.kind = 1});
    }

    void tapAndExpectSent(const std::string& path, const std::vector<std::string>& requests)
    {
        client.tap(path);
        EXPECT_EQ(peer.takeRequests(), requests) << path;
    }
};

TEST_F(BattlePage, AnHonourStandsInTheColumnOfTheMilestoneThatItClimbsTo)
{
    // The spacer is the first column and milestone k the column after k. The 12th milestone is 1200, the 13th
    // 1500, the 35th and last 6700.
    const struct {
        int honor;
        double columns;
    } cases[] = {{0, 1}, {50, 1.5}, {100, 2}, {150, 2.5}, {1350, 13.5}, {6700, 36}, {7000, 36}, {-5, 1}};
    for (const auto& [honor, columns] : cases)
        EXPECT_DOUBLE_EQ(HonorTrack::honorPosition(honor, 10), 10 * columns) << honor;
}

TEST_F(BattlePage, EveryPushBuildsOneTrackThatOpensAtTheHonour)
{
    pushTrack({.kind = 1});
    pushTrack({.kind = 1, .freeIds = {1}});
    ASSERT_EQ(track().getItemCount(), 2 + 35);
    EXPECT_FALSE(track().getItem(0)->findNode("rootPanel")->isVisible());

    // 150 honour stands in the middle of the second milestone, so the first milestone is at the left edge.
    const double column = track().getItem(1)->getContentSize().width;
    EXPECT_DOUBLE_EQ(track().getScrollOffset(), column);
    EXPECT_EQ(client.text("textMyHonor"), "我的荣誉值:150");
    // The highest honour is the current one, so its bar is hidden.
    EXPECT_FALSE(client.has("lbHistoryHonorProgress"));
    EXPECT_TRUE(client.has("imgNoVipCover"));
}

TEST_F(BattlePage, TheHonourCaptionStaysWithinTheTrackWhereverTheTrackOpens)
{
    // A threshold leaves the marker one column from the left edge, the least room there is; 0 and 1000 are the
    // shortest and a long caption there, 6700 the end of the track, beyond which the list cannot scroll. Where the
    // caption moves right of its marker, the highest honour's marker may stand in the way.
    const struct {
        int honor;
        int maxHonor;
        double scale;
    } cases[] = {{0, 0, 1}, {700, 700, 1}, {1000, 1000, 1}, {6700, 6700, 1}, {640, 720, 1}, {1000, 1040, 0.7}};
    for (const auto& [honor, maxHonor, scale] : cases) {
        SCOPED_TRACE(testing::Message() << honor << " of " << maxHonor);
        showTrackAt(honor, maxHonor);
        const auto& caption = dynamic_cast<const host::Label&>(client.get("textMyHonor"));
        ASSERT_EQ(caption.getString(), T("我的荣誉值:%s", honor));
        const host::Node* panel = caption.getParent();
        while (!panel->isClippingEnabled())
            panel = panel->getParent();
        const host::Rect shown = panel->getWorldBoundingBox();
        const host::Rect text = caption.getNodeToWorldTransform().bounds(caption.getLayout().bounds);
        EXPECT_GE(text.x, shown.x);
        EXPECT_LE(text.right(), shown.right());
        // Legible: smaller only where neither side has the room.
        EXPECT_TRUE(caption.isVisible());
        EXPECT_GE(caption.getScaleX(), scale);
        if (honor != maxHonor) {
            const host::Rect crown = client.get("spHistoryHonorIcon").getWorldBoundingBox();
            EXPECT_TRUE(text.right() <= crown.x || text.x >= crown.right());
        }
    }
}

TEST_F(BattlePage, OnlyAReachedUnclaimedRewardIsClaimedAndTheCoverKeepsTheRoyalOnes)
{
    pto::UserProp profile = test::FakeServer::defaultProfile();
    profile.honor = 250;
    profile.maxHonor = 420;
    peer.push(pto::rpc_client_user_prop{profile});
    pushTrack({.kind = 1, .freeIds = {2}});
    EXPECT_TRUE(client.has("lbHistoryHonorProgress"));
    EXPECT_EQ(client.text("textMyHistoryHonor"), "420");

    // Milestone 2 gives gold, and its free half is taken; milestone 4 is out of reach.
    tapAndExpectSent("lvHonorReward/spbtnBaseReward#2", {});
    tapAndExpectSent("lvHonorReward/spbtnBaseReward#4", {});
    EXPECT_EQ(client.text("textMessage"), "您的荣誉值不足!");
    client.tap("imgbtnOK");
    tapAndExpectSent("lvHonorReward/spbtnVipReward#2", {});

    pushTrack({.kind = 2, .freeIds = {2}});
    EXPECT_FALSE(client.has("imgNoVipCover"));
    tapAndExpectSent("lvHonorReward/spbtnVipReward#2", {"rpc_server_honor_token_get_reward(2,2)"});

    // A box shows its contents first, and its button claims it.
    tapAndExpectSent("lvHonorReward/spbtnBaseReward#1", {});
    client.waitFor("view_reward_box_detail");
    client.tap("view_reward_box_detail/imgbtnOpen");
    EXPECT_THAT(peer.takeRequests(), ElementsAre("rpc_server_honor_token_get_reward(1,1)"));
}

TEST_F(BattlePage, EachMarkerWaitsOutOfViewOnceItAndItsLabelHaveLeftTheTrack)
{
    pto::UserProp profile = test::FakeServer::defaultProfile();
    profile.honor = 3000;
    profile.maxHonor = 4000;
    peer.push(pto::rpc_client_user_prop{profile});
    pushTrack({.kind = 1});
    const double row = track().getItem(1)->getContentSize().width;
    const double visible = track().getContentSize().width;
    const auto widthOf = [&](const char* name) {
        const host::Node& node = client.get(name);
        return node.getContentSize().width * node.getScaleX();
    };

    // The current marker is centred on its point, with its label to its left by the right end; the highest one starts
    // at its point, with its label to its right.
    const double half = widthOf("spHonorIcon") / 2;
    const double label = widthOf("textMyHonor");
    const double width = widthOf("spHistoryHonorIcon");
    const double historyLabel = widthOf("textMyHistoryHonor");
    const struct {
        const char* marker;
        int honor;
        double at; ///< where the honour's point comes to lie in the view
        double x;
    } cases[] = {
        {"spHonorIcon", 3000, visible + half + label - 0.5, visible + half + label - 0.5},
        {"spHonorIcon", 3000, visible + half + label + 0.5, visible + 500},
        {"spHistoryHonorIcon", 4000, -(width + historyLabel) + 0.5, -(width + historyLabel) + 0.5 + width / 2},
        {"spHistoryHonorIcon", 4000, -(width + historyLabel) - 0.5, -500},
        {"spHistoryHonorIcon", 4000, visible - 0.5, visible - 0.5 + width / 2},
        {"spHistoryHonorIcon", 4000, visible + 0.5, visible + 500},
    };
    for (const auto& [marker, honor, at, x] : cases) {
        const double offset = HonorTrack::honorPosition(honor, row) - at;
        track().scrollToOffset(offset);
        ASSERT_DOUBLE_EQ(track().getScrollOffset(), offset) << marker << " at " << at;
        EXPECT_NEAR(client.get(marker).getPosition().x, x, 1e-6) << marker << " at " << at;
    }
}

TEST_F(BattlePage, ByTheLeftEndTheHonourMarkerWaitsOutOfViewOnlyOnceTheCaptionRightOfItHasLeft)
{
    // The caption stands there at its own size, or smaller where the highest honour's marker follows close behind,
    // or, where the marker follows so close that the caption would not read, not at all.
    const struct {
        int honor;
        int maxHonor;
        bool isShown;
        bool isSmaller;
    } cases[] = {{3000, 3000, true, false}, {1000, 1120, true, true}, {1000, 1040, false, false}};
    for (const auto& [honor, maxHonor, isShown, isSmaller] : cases) {
        SCOPED_TRACE(testing::Message() << honor << " of " << maxHonor);
        showTrackAt(honor, maxHonor);
        const host::Node& cup = client.get("spHonorIcon");
        const host::Node& caption = client.get("textMyHonor");
        const double point = HonorTrack::honorPosition(honor, track().getItem(1)->getContentSize().width);
        const double half = cup.getContentSize().width * cup.getScaleX() / 2;

        // Once the cup has left, the caption keeps its side and size for as long as it is in view.
        track().scrollToOffset(point + half);
        ASSERT_EQ(caption.isVisible(), isShown);
        EXPECT_EQ(caption.getScaleX() < 1, isSmaller);
        const double reach = isShown ? caption.getContentSize().width * caption.getScaleX() * cup.getScaleX() : 0;
        track().scrollToOffset(point + half + reach - 0.5);
        EXPECT_NEAR(cup.getPosition().x, -(half + reach) + 0.5, 1e-6);
        EXPECT_EQ(caption.isVisible(), isShown);
        EXPECT_GE(caption.getWorldBoundingBox().x, cup.getWorldBoundingBox().x);
        track().scrollToOffset(point + half + reach + 0.5);
        EXPECT_EQ(cup.getPosition().x, -500);
    }
}

TEST_F(BattlePage, OnceTheHonourCupAndItsCaptionHaveLeftTheTrackTheyStayGoneWhileItScrollsOn)
{
    // Where the highest honour's crown follows close behind, the caption right of the cup is set small by the left
    // end, or not drawn where it would not read, and the crown leaves the track after the cup.
    const struct {
        int honor;
        int maxHonor;
    } cases[] = {{1000, 1040}, {700, 760}, {0, 40}, {2500, 2600}, {3000, 3000}, {150, 420}, {6700, 6700}};
    for (const auto& [honor, maxHonor] : cases) {
        SCOPED_TRACE(testing::Message() << honor << " of " << maxHonor);
        showTrackAt(honor, maxHonor);
        host::ListView& list = track();
        const host::Node& cup = client.get("spHonorIcon");
        const host::Node& crown = client.get("spHistoryHonorIcon");
        const auto& caption = dynamic_cast<const host::Label&>(client.get("textMyHonor"));
        const host::Rect view = caption.getParent()->getParent()->getWorldBoundingBox();
        const double visible = list.getContentSize().width;
        const double point = HonorTrack::honorPosition(honor, list.getItem(1)->getContentSize().width);
        const bool isCrownShown = honor != maxHonor;

        // 2 while the cup waits beyond the right end, 1 while it stands on the track, 0 while it waits before the
        // left end; each entry is where the cup took that place.
        using Places = std::vector<std::pair<int, double>>;
        const auto scan = [&](double from, double to, Places& places, int& captionChanges) {
            const double step = from < to ? 0.5 : -0.5;
            std::optional<bool> wasShown;
            for (double offset = from; (to - offset) * step >= 0; offset += step) {
                list.scrollToOffset(offset);
                const double x = cup.getPosition().x;
                const int place = x == -500 ? 0 : x == visible + 500 ? 2 : 1;
                if (places.empty() || places.back().first != place)
                    places.emplace_back(place, offset);
                // Wherever the cup stands on the track, its caption is drawn at a size that reads, or not at all.
                if (place == 1 && wasShown && *wasShown != caption.isVisible())
                    ++captionChanges;
                if (place == 1)
                    wasShown = caption.isVisible();
                if (place == 1 && caption.isVisible() && caption.getScaleX() < 0.7) {
                    ADD_FAILURE() << "the caption at " << caption.getScaleX() << " of its size at offset " << offset;
                    return;
                }
                const double at = point - offset;
                if (place != 1 || at < 0 || at > visible || !caption.isVisible())
                    continue;
                // While the cup's point is in view, its caption lies whole within the track and clear of the crown.
                const host::Rect text = caption.getNodeToWorldTransform().bounds(caption.getLayout().bounds);
                const host::Rect marker = crown.getWorldBoundingBox();
                const bool isInTheWay =
                    isCrownShown && marker.x >= cup.getWorldBoundingBox().right() && marker.x < view.right();
                if (text.x < view.x - 1e-6 || text.right() > view.right() + 1e-6 ||
                    (isInTheWay && text.right() > marker.x + 1e-6)) {
                    ADD_FAILURE() << "the caption at offset " << offset;
                    return;
                }
            }
        };
        // Scrolling on, the cup waits beyond the right end, stands on the track and waits before the left end, each
        // once at most and in that order; scrolling back it passes the same way in reverse. Meanwhile its caption
        // goes, or comes back, once at most.
        Places on;
        Places back;
        int captionChanges[2] = {};
        scan(0, list.getMaxScrollOffset(), on, captionChanges[0]);
        scan(list.getMaxScrollOffset(), 0, back, captionChanges[1]);
        EXPECT_THAT(captionChanges, testing::Each(testing::Le(1)));
        const auto place = &std::pair<int, double>::first;
        EXPECT_TRUE(std::ranges::is_sorted(on, std::ranges::greater{}, place)) << testing::PrintToString(on);
        EXPECT_TRUE(std::ranges::is_sorted(back, {}, place)) << testing::PrintToString(back);
        EXPECT_THAT(on, testing::Contains(testing::Key(1)));
    }
}

TEST_F(BattlePage, TheDeckInUseStandsOnTheIslandWithItsLevels)
{
    const auto slot = [&](int i) -> BallSmallItem& {
        return dynamic_cast<BallSmallItem&>(client.get(T("ballItem-%s", i)));
    };
    // Before the first deck the slots stand as the layout places them, with no level.
    for (int i = 1; i <= 5; ++i)
        EXPECT_TRUE(client.has(T("ballItem-%s/ball", i))) << i;
    EXPECT_EQ(slot(1).getQxType(), 0);
    peer.push(pto::rpc_client_moru_info{{{1, 5, 0}, {6, 9, 0}}});
    peer.push(pto::rpc_client_moru_deck{.decks = {{{1, 2, 3, 4, 5}}, {{6, 7, 8, 9, 10}}}, .currentIndex = 2});
    EXPECT_EQ(slot(1).getQxType(), 6);
    EXPECT_EQ(slot(5).getQxType(), 10);
    EXPECT_EQ(client.text("ballItem-1"), "LV.9");

    peer.push(pto::rpc_client_moru_deck{.decks = {{{1, 2, 3, 4, 5}}, {{6, 7, 8, 9, 10}}}, .currentIndex = 7});
    EXPECT_EQ(slot(1).getQxType(), 6);
}

TEST_F(BattlePage, TheCooperativeBoxOpensOnlyWhenItsCardsAreCollected)
{
    peer.push(pto::rpc_client_battle_cooperate_info{.playsLeft = 0, .cardCount = 39, .secondsToRefresh = 90});
    EXPECT_EQ(client.text("textnumBallNum"), "39/40");
    client.tap("spbtnCollectionBox");
    client.tap("view_reward_box_detail/imgbtnOpen");
    EXPECT_EQ(client.text("textMessage"), "您的摩露数量不足!");
    client.tap("imgbtnOK");
    EXPECT_THAT(peer.takeRequests(), IsEmpty());

    peer.push(pto::rpc_client_battle_cooperate_info{.playsLeft = 2, .cardCount = 57});
    EXPECT_EQ(client.text("textnumBallNum"), "57/40");
    client.tap("spbtnCollectionBox");
    client.tap("view_reward_box_detail/imgbtnOpen");
    EXPECT_THAT(peer.takeRequests(), ElementsAre("rpc_server_battle_cooperate_open_box()"));
}

TEST_F(BattlePage, ALevelRowShowsItsLevelAndHidesWithoutOne)
{
    auto& row = client.get("pageView").addChild(host::make<LevelExpItem>());
    row.setData(12, 5400);
    EXPECT_EQ(client.text("textnumLev"), "12");
    EXPECT_EQ(client.text("textnumLevExp"), "5400");
    row.setData(std::nullopt);
    EXPECT_FALSE(row.isVisible());
}

struct Missions : BattlePage {
    Missions()
    {
        peer.push(pto::rpc_client_mission_extern_list{
            .missions = {{"mr10001", 2, 2}, {"mr10002", 5, 2}, {"mr10003", 0, 2}}, .leftCnt = 1});
        client.tap("spbtnTask");
        peer.takeRequests();
    }

    std::string row(int place) const { return client.text(T("view_mission/textTaskDesc#%s", place)); }
};

TEST_F(Missions, ARowShowsItsMissionAndClaimsOnlyWhenItIsDone)
{
    EXPECT_EQ(client.count("view_mission/textTaskDesc"), 3);
    EXPECT_EQ(client.text("view_mission/textnumBar#1"), "2/3");
    EXPECT_EQ(client.text("view_mission/textnumCoinNum#1"), "140");
    EXPECT_EQ(client.text("view_mission/textnumDiamondNum#1"), "4");
    tapAndExpectSent("view_mission/imgTaskAwardBg#1", {});
    tapAndExpectSent("view_mission/imgTaskAwardBg#2", {R"(rpc_server_mission_complete("mr10002"))"});
    tapAndExpectSent("view_mission/imgBtnChange#3", {R"(rpc_server_mission_change_one("mr10003"))"});

    peer.push(pto::rpc_client_mission_extern_list{.missions = {{"mr10001", 3, 2}, {"mr10002", 5, 4}, {"mr10003", 0, 2}},
                                                  .leftCnt = 0});
    EXPECT_EQ(client.count("view_mission/imgBtnChange"), 0);
    tapAndExpectSent("view_mission/imgTaskAwardBg#1", {R"(rpc_server_mission_complete("mr10001"))"});
    tapAndExpectSent("view_mission/imgTaskAwardBg#2", {});
}

TEST_F(Missions, AReplacementTakesThePlaceOfTheMissionItReplacesAndAGoneMissionLeaves)
{
    peer.push(pto::rpc_client_mission_extern_list{.missions = {{"mr10005", 0, 2}, {"mr10002", 5, 2}, {"mr10003", 0, 2}},
                                                  .leftCnt = 0});
    EXPECT_EQ(row(1), "进行3场合作模式游戏");
    EXPECT_EQ(row(2), "任意模式下进行5场游戏");

    peer.push(pto::rpc_client_mission_extern_list{.missions = {{"mr10003", 1, 2}, {"nonesuch", 1, 2}}});
    EXPECT_EQ(client.count("view_mission/textTaskDesc"), 1);
    EXPECT_EQ(row(1), "进行3场对战游戏");
}

TEST_F(Missions, ATakenBoxIsGreyAndTheOthersAreClaimed)
{
    peer.push(pto::rpc_client_daily_reward_info{{1}});
    EXPECT_EQ(client.text("textGetAward1"), "已领取");
    EXPECT_EQ(client.text("textGetAward2"), "领取");
    tapAndExpectSent("imgbtn1", {});
    tapAndExpectSent("imgbtn3", {"rpc_server_daily_reward_get_reward(3)"});
}

} // namespace
} // namespace moru
