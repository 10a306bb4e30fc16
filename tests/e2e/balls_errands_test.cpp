/*
 * Works the card collection by touch and checks that the screen agrees with the data behind it.
 * The fixture enters the main scene and opens the ball page, so both tests start with the
 * collection shown. Its helpers look up tiles and deck slots afresh at each call, so a test can
 * read them again after a change. One test pays for an upgrade; the other drags a card into the
 * deck and follows it into a match.
 */
#include "host/director/director.h"
#include "module/pto_data/battle_data.h"
#include "module/pto_data/moru_data.h"
#include "module/pto_data/page_ball_data.h"
#include "module/user/user.h"
#include "support/client/main_scene.h"
#include "support/client/online_client.h"
#include "ui/main_scene/page_ball/page_ball_panel.h"
#include "ui/main_scene/page_ball/page_ball_tag_ball_panel.h"
#include "ui/main_scene/page_ball/page_ball_tag_ball_your_ball.h"
#include "ui/prefab/prefab_ball_item.h"
#include "ui/prefab/prefab_ball_small_item.h"

#include <gtest/gtest.h>

namespace moru {
namespace {

struct BallsErrands : testing::Test, test::OnlineClient {
    BallsErrands()
    {
        test::enterMainScene(client);
        test::openPage(client, "ball");
        client.waitFor("'YOUR BALL'");
    }

    /// The card tile of an owned type, as the collection shows it.
    BallItem& card(int qxType) const
    {
        // Only the first section is searched. A page of another type makes the reference cast
        // throw.
        auto& list = dynamic_cast<PageBallTagBallPanel&>(*client.get("pnlMidContainer1").getChildren().at(0));
        for (const auto& tile : list.sections().at(0)->items())
            if (tile->qxType() == qxType)
                return *tile;
        throw std::runtime_error("the collection shows no such card");
    }

    std::string cardText(int qxType) const
    {
        std::string texts;
        // Hidden labels are left out, and the shown ones are joined in the order of the visit:
        // level, progress, price.
        gUITool::doFuncVisit(card(qxType), [&](host::Node& node) {
            if (const auto* label = dynamic_cast<const host::Label*>(&node); label && label->isShown())
                texts += (texts.empty() ? "" : "|") + label->getString();
        });
        return texts;
    }

    BallSmallItem& slot(int number) const
    {
        // Slots count from 1, so slot(3) reads index 2.
        return *PageBallPanel::ins()->ballList().at(static_cast<std::size_t>(number - 1));
    }
};

TEST_F(BallsErrands, UpgradeACard)
{
    const int gold = gUser().getGold();
    // The upgrade uses 50 of the 64 cards and 400 gold, which leaves 14 towards the 100 of the
    // next level.
    ASSERT_EQ(cardText(1), "LV.5|64/50|400");
    client.scrollIntoView(card(1).imgBtnUp1());
    client.tapAt(test::Client::centerOf(card(1).imgBtnUp1()));
    client.waitFor("view_ball_information/'火摩露'");
    client.tap("imgBtnBallUp", 0);

    client.waitFor("view_ball_upgrade");
    EXPECT_EQ(client.text("view_ball_upgrade/textnumLv"), "LV.6");
    EXPECT_EQ(client.text("view_ball_upgrade/textnumProgress"), "14/100");
    // The upgrade view has to go by itself; nothing is tapped here.
    ASSERT_TRUE(client.waitUntil([&] { return !client.has("view_ball_upgrade"); }));
    EXPECT_EQ(client.text("view_ball_information/textCost"), "1000");
    EXPECT_EQ(client.text("topNode/textnumCoin"), std::to_string(gold - 400));

    client.tap("spbtnClose");
    EXPECT_EQ(cardText(1), "LV.6|14/100|1000");
    EXPECT_EQ(client.text("nodeBall"), "LV.6|LV.5|LV.4|LV.4|LV.4");
}

TEST_F(BallsErrands, DragAMoruIntoTheDeckAndTakeItIntoTheNextMatch)
{
    ASSERT_EQ(slot(3).getQxType(), 3);
    client.scrollIntoView(card(7));
    const host::Vec2 from = test::Client::centerOf(card(7).spBallBg());
    const host::Vec2 to = slot(3).convertToWorldSpace({});
    // The hold outlasts the long press by a tenth of a second, so the touch picks the card up.
    client.drag(from, to, 0.4, TagBallYourBall::LONG_PRESS_SECONDS + 0.1);

    ASSERT_TRUE(client.waitUntil([&] { return slot(3).getQxType() == 7; }));
    EXPECT_EQ(page_ball_data().getCurDeck()->ballList, (std::vector<int>{1, 2, 7, 4, 5}));
    EXPECT_EQ(client.text("nodeBall"), "LV.5|LV.5|LV.3|LV.4|LV.4");

    test::openPage(client, "battle");
    client.tap("spbtnCompeting");
    client.tap("imgbtnMatch");
    // Index 2 is the third slot, the one that took moru 7.
    ASSERT_TRUE(client.waitUntil([] { return battle_data().getMyPlayerInfo().balls[2].qxType == 7; }));
    EXPECT_EQ(battle_data().getMyPlayerInfo().balls[2].lv, 3);
}

} // namespace
} // namespace moru
