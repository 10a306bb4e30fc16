/*
 * Tests the page of cards and decks, its information pop-up, the skins tab and the bubble of
 * chances, with the test playing the server. Data goes in as pushes through `peer` and comes out
 * as widget texts and as the requests the client sent. The fixtures store the cards and decks
 * first and open the page afterwards; later pushes then have to update the open page. Taking the
 * requests also empties their queue, so tests clear it before the action they want to examine.
 */
#include "data/cfg_item.h"
#include "host/director/director.h"
#include "host/widget/loading_bar.h"
#include "module/pto_data/moru_data.h"
#include "module/user/user.h"
#include "scene/main_scene.h"
#include "support/client/main_scene.h"
#include "support/client/offline_client.h"
#include "ui/main_scene/page_ball/page_ball_const.h"
#include "ui/main_scene/page_ball/page_ball_panel.h"
#include "ui/main_scene/page_ball/page_ball_tag_ball_panel.h"
#include "ui/main_scene/pop_layer/common_ball_information.h"
#include "ui/main_scene/pop_layer/rate_ball_show_pop_layer.h"
#include "ui/prefab/prefab_ball_information_item.h"
#include "ui/prefab/prefab_ball_item.h"
#include "ui/prefab/prefab_ball_small_item.h"

#include <gmock/gmock.h>

namespace moru {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Gives each listed type the same level and a count of 0, the count being what the progress bar of
// a tile shows.
std::vector<pto::Card> cards(std::initializer_list<int> types, int lv = 1)
{
    std::vector<pto::Card> list;
    for (const int qxType : types)
        list.push_back({qxType, lv, 0});
    return list;
}

// The decks share no type, so a type tells its deck: 6 can only come from the second one.
// `current` counts from 1.
pto::rpc_client_moru_deck threeDecks(int current)
{
    return {{{{1, 2, 3, 4, 5}}, {{6, 7, 8, 9, 10}}, {{11, 12, 13, 14, 15}}}, current};
}

/// The texts of the shown labels inside the node, joined by "|".
std::string shownText(host::Node& node)
{
    std::string texts;
    gUITool::doFuncVisit(node, [&](host::Node& child) {
        if (const auto* label = dynamic_cast<const host::Label*>(&child); label && label->isShown())
            texts += (texts.empty() ? "" : "|") + label->getString();
    });
    return texts;
}

// The client and its peer are base classes, so each test gets a fresh pair.
struct BallsPage : testing::Test, test::OfflineClient {
    // The pushes come before the scene is shown, so the page is built from data that is stored
    // already.
    void open(std::vector<pto::Card> owned, int currentDeck = 1)
    {
        peer.push(pto::rpc_client_moru_info{std::move(owned)});
        peer.push(threeDecks(currentDeck));
        client.show<MainScene>();
        test::openPage(client, "ball");
    }

    PageBallTagBallPanel& collection() const
    {
        return dynamic_cast<PageBallTagBallPanel&>(*client.get("pnlMidContainer1").getChildren().at(0));
    }
    // Numbers count from 1: section 1 holds the owned cards, section 2 the types not owned.
    TagBallSection& section(int number) const
    {
        return *collection().sections().at(static_cast<std::size_t>(number - 1));
    }
    // Searches both sections, so it finds a card whether owned or not. The reference should be
    // fetched anew after a push, since a push can change which tiles a section holds.
    BallItem& tile(int qxType) const
    {
        for (int number : {1, 2})
            for (const auto& item : section(number).items())
                if (item->qxType() == qxType)
                    return *item;
        throw std::runtime_error("no tile");
    }
    // Slots count from 1, as in the requests' sense of first to fifth place. The page must be
    // open, because its single instance is asked for the slots.
    host::Vec2 slotCenter(int slot) const
    {
        return test::Client::centerOf(PageBallPanel::ins()->ballList().at(static_cast<std::size_t>(slot - 1))->ball());
    }
};

TEST_F(BallsPage, ShowsTheDeckInUseAndStoresTheDeckOfTheOpenTab)
{
    std::vector<pto::Card> owned = cards({1, 2, 3, 4, 5, 11, 12, 13, 14, 15});
    // Type 6 gets level 2 and type 10 level 6, while the other decks are at level 1. The levels
    // alone thus prove that the slots show the second deck.
    for (int qxType = 6; qxType <= 10; ++qxType)
        owned.push_back({qxType, qxType - 4, 0});
    open(owned, 2);
    EXPECT_EQ(client.text("nodeBall"), "LV.2|LV.3|LV.4|LV.5|LV.6");
    EXPECT_TRUE(client.has("spbtnTag2/spSelect"));
    EXPECT_FALSE(client.has("spbtnTag1/spSelect"));
    // Opening the page sends this one request. Taking it empties the queue, so the check after the
    // next tap sees just the switch.
    EXPECT_THAT(peer.takeRequests(), ElementsAre("rpc_server_moru_set_deck(1,[1,2,3,4,5])"));

    client.tap("spbtnTag3");
    EXPECT_TRUE(client.has("spbtnTag3/spSelect"));
    EXPECT_FALSE(client.has("spbtnTag2/spSelect"));
    EXPECT_THAT(peer.takeRequests(), ElementsAre("rpc_server_moru_switch_deck(3)"));
    // The tab is marked as selected at once, but the slots wait for the server: the first still
    // holds 6 of deck 2, not 11 of deck 3.
    EXPECT_EQ(PageBallPanel::ins()->ballList().at(0)->getQxType(), 6);

    // A card push alone brings the slots the new level.
    owned.back() = {10, 9, 0};
    peer.push(pto::rpc_client_moru_info{owned});
    EXPECT_EQ(client.text("nodeBall"), "LV.2|LV.3|LV.4|LV.5|LV.9");

    client.tap("spbtnTagSkin");
    EXPECT_FALSE(client.has("pnlTeam"));
    EXPECT_TRUE(client.has("pnlMidContainer2"));
    // No deck push has confirmed the switch to deck 3, so the deck stored on leaving is still the
    // second.
    EXPECT_THAT(peer.takeRequests(), ElementsAre("rpc_server_moru_set_deck(2,[6,7,8,9,10])"));
}

TEST(DeckEdit, ADroppedMoruTakesTheSlotAndSwapsWhenItIsInTheDeckAlready)
{
    const std::vector<int> deck{1, 2, 3, 4, 5};
    // Type 9 is not in the deck and simply replaces the 2 in slot 2. Type 4 is in slot 4, so it
    // trades places with the 2, and dropping 2 on its own slot changes nothing. Slots 6 and 0 lie
    // outside 1 to 5 and leave the deck as it is.
    const struct {
        int slot, qxType;
        std::vector<int> expected;
    } cases[] = {{2, 9, {1, 9, 3, 4, 5}}, {2, 4, {1, 4, 3, 2, 5}}, {2, 2, {1, 2, 3, 4, 5}},
                 {5, 1, {5, 2, 3, 4, 1}}, {6, 9, {1, 2, 3, 4, 5}}, {0, 9, {1, 2, 3, 4, 5}}};
    for (const auto& [slot, qxType, expected] : cases)
        EXPECT_EQ(page_ball_const::dropOnDeck(deck, slot, qxType), expected) << slot << " " << qxType;
}

TEST_F(BallsPage, CardTilesShowLevelBarAndPriceOrTheQualityOfATypeNotOwned)
{
    // A rare card below its quality's first level has no price yet.
    open({{1, 15, 3}, {2, 3, 4}, {3, 3, 12}, {4, 1, 0}, {10, 1, 6}});
    // The text is level, count out of the number needed, and price. A count of 4 out of 10 fills
    // 40 percent, 12 out of 10 stops at 100, and the top level reads MAX with a full bar. Where no
    // number is needed yet, dashes are shown and the bar stays empty.
    const struct {
        int qxType;
        std::string text;
        double percent;
    } cases[] = {{1, "LV.15|MAX|MAX", 100},
                 {2, "LV.3|4/10|50", 40},
                 {3, "LV.3|12/10|50", 100},
                 {4, "LV.1|0/2|5", 0},
                 {10, "LV.1|6/-|-", 0}};
    for (const auto& [qxType, text, percent] : cases) {
        BallItem& card = tile(qxType);
        EXPECT_EQ(shownText(card), text) << qxType;
        EXPECT_EQ(dynamic_cast<host::LoadingBar*>(gUITool::getChildByName(card, "lbProgress"))->getPercent(), percent);
    }
    // Type 20 was not in the push, so its tile comes from the second section.
    BallItem& epic = tile(20);
    EXPECT_FALSE(epic.data()->isCollected);
    EXPECT_TRUE(epic.spBallBg().isGray());
    EXPECT_EQ(dynamic_cast<host::Label*>(gUITool::getChildByName(epic, "textQuality"))->getString(), "史诗");
}

TEST_F(BallsPage, AnEmptyCollectionShrinksToItsTitleAndAGridGrowsFromTheTop)
{
    open({});
    TagBallSection& owned = section(1);
    EXPECT_FALSE(owned.pnlDetail().isVisible());
    // The height without cards is the base from which the height of a row is worked out below.
    const double titleOnly = owned.getContentSize().height;
    EXPECT_EQ(client.text("textCrit"), "暴击伤害：0%");

    peer.push(pto::rpc_client_moru_info{cards({1, 2, 3})});
    ASSERT_EQ(owned.items().size(), 3u);
    const double rowHeight = owned.getContentSize().height - titleOnly;
    EXPECT_GT(rowHeight, owned.items()[0]->getSize().height);
    // The two positions add up to 1080, so their middle is 540 and the three tiles stand evenly
    // about it.
    EXPECT_DOUBLE_EQ(owned.items()[0]->getPosition().x + owned.items()[2]->getPosition().x, 1080);
    EXPECT_EQ(owned.items()[1]->getPosition().y, owned.items()[0]->getPosition().y);

    // The same push again changes nothing; a fifth card opens a second row, at the left.
    peer.push(pto::rpc_client_moru_info{cards({1, 2, 3})});
    EXPECT_DOUBLE_EQ(owned.getContentSize().height, titleOnly + rowHeight);
    // Taken while 41 types are not owned. At four tiles to a row these need 11 rows, and the 39
    // left after the next push need 10, so the section must get lower.
    const double blankBefore = section(2).getContentSize().height;
    peer.push(pto::rpc_client_moru_info{cards({1, 2, 3, 4, 5})});
    const auto& tiles = owned.items();
    EXPECT_DOUBLE_EQ(owned.getContentSize().height, titleOnly + 2 * rowHeight);
    EXPECT_EQ(tiles[4]->getPosition().x, tiles[0]->getPosition().x);
    EXPECT_LT(tiles[4]->getPosition().y, tiles[0]->getPosition().y);
    EXPECT_LT(section(2).getContentSize().height, blankBefore);
    // There are 44 types, of which 5 are owned by now.
    EXPECT_EQ(section(2).items().size(), 39u);

    // The list lays its sections out again, so the two never overlap.
    collection().doLayout();
    // The lower edge of the first section must not be below the upper edge of the second, both
    // measured in world space, where y grows upwards.
    EXPECT_GE(owned.convertToWorldSpace({}).y,
              section(2).convertToWorldSpace({0, section(2).getContentSize().height}).y);

    // Going back from five cards to two must also take the second row away again.
    peer.push(pto::rpc_client_moru_info{{{1, 1, 0}, {2, 2, 0}}});
    EXPECT_EQ(client.text("textCrit"), "暴击伤害：3%");
    EXPECT_DOUBLE_EQ(owned.getContentSize().height, titleOnly + rowHeight);
}

TEST_F(BallsPage, TheCritDamageFollowsEveryPushOfTheCollectionEvenOneThatKeepsItsCards)
{
    // Types 1 and 2 are common, whose levels 4 to 6 add the same; type 10 is rare, type 20 epic.
    open({{1, 5, 0}, {2, 4, 0}, {10, 3, 0}});
    EXPECT_EQ(client.text("textCrit"), "暴击伤害：8%");
    const struct {
        std::vector<pto::Card> cards;
        const char* text;
    } pushes[] = {
        {{{1, 6, 0}, {2, 5, 0}, {10, 3, 0}}, "暴击伤害：8%"},
        {{{1, 7, 0}, {2, 5, 0}, {10, 5, 0}}, "暴击伤害：10%"},
        {{{1, 7, 0}, {2, 1, 0}, {10, 5, 0}}, "暴击伤害：8%"},
    };
    // The last two pushes differ only in type 2, which falls from level 5 to level 1, and the text
    // falls from 10% to 8%. A total that only ever grew would fail here.
    for (const auto& [owned, text] : pushes) {
        peer.push(pto::rpc_client_moru_info{owned});
        EXPECT_EQ(client.text("textCrit"), text);
    }

    // A box's new card counts at level 1 until the collection that follows the reward brings its true level.
    const auto& catalogue = loadCfg<cfg_reward_id_key>();
    // A reward names its item by the position in the catalogue, so the index is looked up from the
    // key. `value()` throws if the key is not there.
    peer.push(pto::rpc_client_common_reward{.rewards = {{catalogue.indexOf("QX0020").value(), 1}}});
    EXPECT_EQ(client.text("textCrit"), "暴击伤害：8%");
    peer.push(pto::rpc_client_moru_info{{{1, 7, 0}, {2, 1, 0}, {10, 5, 0}, {20, 5, 0}}});
    // The new card left the text at 8% when it came with the box; at level 5 it adds three points.
    EXPECT_EQ(client.text("textCrit"), "暴击伤害：11%");
}

TEST_F(BallsPage, ALongPressLiftsAMoruThatADropPutsIntoTheDeck)
{
    open(cards({1, 2, 3, 4, 5, 6, 7, 8}));
    // Throws away what opening the page sent, so the check at the end sees the drag's request
    // alone.
    peer.takeRequests();
    host::TouchDispatcher& touches = host::director().touches();
    const host::Vec2 start = test::Client::centerOf(tile(7).spBallBg());

    touches.press(start);
    // Long enough for the press to count as a long one, which lifts the card as `dragBall`.
    client.run(0.35);
    ASSERT_TRUE(client.has("dragBall"));
    touches.move(slotCenter(3));
    client.step();
    client.run(0.1);
    const auto& slots = PageBallPanel::ins()->ballList();
    // The slot under the held card stands still and is enlarged, while the other slots are turned
    // as long as the drag lasts.
    EXPECT_EQ(slots[2]->getRotation(), 0);
    EXPECT_NEAR(slots[2]->getScale(), 1.1, 1e-9);
    EXPECT_NE(slots[0]->getRotation(), 0);
    touches.release(slotCenter(3));
    client.run(0.1);

    // Type 7 was not in the deck, so it replaces the 3 in the third slot.
    EXPECT_THAT(peer.takeRequests(), ElementsAre("rpc_server_moru_set_deck(1,[1,2,7,4,5])"));
    EXPECT_FALSE(client.has("dragBall"));
    // The turning and the enlargement must end with the drag, or the slots would stay askew.
    for (const BallSmallItem* slot : slots) {
        EXPECT_EQ(slot->getRotation(), 0);
        EXPECT_EQ(slot->getScale(), 1);
    }
    // A finished drag is not a tap, so the tile does not open its frame.
    EXPECT_FALSE(tile(7).imgbtnShowFrame().isVisible());
    // The deck changes only when the server says so.
    EXPECT_EQ(slots[2]->getQxType(), 3);
}

TEST_F(BallsPage, AHeldTileReleasedInPlaceIsATapAndAQuickMoveLiftsNothing)
{
    open(cards({1, 2, 3, 4, 5, 6, 7, 8}));
    peer.takeRequests();
    const host::Vec2 start = test::Client::centerOf(tile(6).spBallBg());
    // Start and end are the same point and the hold of 0.4 seconds is long enough to lift the
    // card, yet the release must still count as a tap.
    client.drag(start, start, 0, 0.4);
    EXPECT_TRUE(tile(6).imgbtnShowFrame().isVisible());
    client.tapAt(test::Client::centerOf(tile(8).spBallBg()));
    // Only one of the two tiles shows its frame: opening that of 8 closes that of 6.
    EXPECT_FALSE(tile(6).imgbtnShowFrame().isVisible());
    EXPECT_TRUE(tile(8).imgbtnShowFrame().isVisible());

    // Gone more than 100 units within the long press: the list may scroll, the deck stays.
    client.drag(start, slotCenter(2), 0.1);
    EXPECT_FALSE(client.has("dragBall"));
    EXPECT_THAT(peer.takeRequests(), IsEmpty());
}

TEST_F(BallsPage, APushDuringADragKeepsItOrEndsItWhenTheHeldCardIsGone)
{
    open(cards({1, 2, 3, 4, 5, 6, 7, 8}));
    peer.takeRequests();
    host::TouchDispatcher& touches = host::director().touches();
    touches.press(test::Client::centerOf(tile(7).spBallBg()));
    client.run(0.35);
    // The pushes change the collection and repeat the deck while 7 is held. The drag has to live
    // through both, and its drop in slot 4 still sends 7.
    peer.push(pto::rpc_client_moru_info{cards({1, 2, 3, 4, 5, 6, 7, 8, 9})});
    peer.push(threeDecks(1));
    touches.move(slotCenter(4));
    client.step();
    touches.release(slotCenter(4));
    client.run(0.1);
    EXPECT_THAT(peer.takeRequests(), ElementsAre("rpc_server_moru_set_deck(1,[1,2,3,7,5])"));

    // A push that takes the held card away ends the drag; the next one works as ever.
    touches.press(test::Client::centerOf(tile(8).spBallBg()));
    client.run(0.35);
    peer.push(pto::rpc_client_moru_info{cards({1, 2, 3, 4, 5, 6})});
    // Checked without a step in between: the push itself must end the drag.
    EXPECT_FALSE(client.has("dragBall"));
    touches.move(slotCenter(1));
    client.step();
    touches.release(slotCenter(1));
    client.run(0.1);
    // The finger is still down after the push, so its move and release over a slot must not send a
    // deck with a card that is gone.
    EXPECT_THAT(peer.takeRequests(), IsEmpty());
    // The list has to accept touches again, or it could no longer be scrolled after such a drag.
    EXPECT_TRUE(collection().isTouchEnabled());

    client.drag(test::Client::centerOf(tile(6).spBallBg()), slotCenter(1), 0.2, 0.4);
    EXPECT_THAT(peer.takeRequests(), ElementsAre("rpc_server_moru_set_deck(1,[6,2,3,4,5])"));
}

TEST_F(BallsPage, PushesThatTheStoresRefuseLeaveThePageAsItWas)
{
    open(cards({1, 2, 3, 4, 5}));
    const std::string slots = client.text("nodeBall");
    // Type 99 does not exist, and it makes the whole push void: the valid card 1 is not taken over
    // either, so five tiles remain.
    peer.push(pto::rpc_client_moru_info{cards({1, 99})});
    // Type 77 does not exist, the second deck is too short, the third is empty and deck 9 is out
    // of range. The next push has no decks at all.
    peer.push(pto::rpc_client_moru_deck{{{{1, 2, 3, 4, 77}}, {{1}}, {}}, 9});
    peer.push(pto::rpc_client_moru_deck{});
    EXPECT_EQ(client.text("nodeBall"), slots);
    EXPECT_EQ(section(1).items().size(), 5u);
    // The tabs must still work after the refused pushes.
    client.tap("spbtnTag2");
    EXPECT_TRUE(client.has("spbtnTag2/spSelect"));
}

struct MoruInformation : BallsPage {
    // Opens the pop-up and lets it settle, so that its rows can be read and its buttons tapped at
    // their final places.
    void show(int qxType) { CommonBallInformation::open(qxType), client.run(test::Client::settleSeconds); }
    std::string row(int index) const { return client.text(T("view_ball_information/ballItem-%d", index)); }
};

TEST_F(MoruInformation, RowsShowTheNextLevelOrWhileHeldWhatAGradeInAMatchAdds)
{
    open(cards({3}));
    show(3);
    EXPECT_EQ(row(1), "类型|魔法");
    EXPECT_EQ(row(2), "攻击力|20|+3");
    EXPECT_EQ(row(3), "攻击速度|0.45S");
    EXPECT_EQ(row(4), "目标|前边");
    EXPECT_EQ(row(5), "攻击速度增加率|10%|+2%");
    EXPECT_EQ(row(6), "-|-");
    EXPECT_EQ(client.text("pnlBottomLeft"), "升级后暴击伤害|1%");
    EXPECT_EQ(client.text("textCost"), "5");

    host::TouchDispatcher& touches = host::director().touches();
    // Holding the button swaps the gains: attack goes from the +3 of the next level to +15, and
    // the rate from +2% to +10%. The attack interval has no gain in either state, and the release
    // brings the level's gains back.
    touches.press(test::Client::centerOf(client.get("spbtnInfoUp")));
    client.step();
    EXPECT_EQ(row(2), "攻击力|20|+15");
    EXPECT_EQ(row(3), "攻击速度|0.45S");
    EXPECT_EQ(row(5), "攻击速度增加率|10%|+10%");
    touches.release(test::Client::centerOf(client.get("spbtnInfoUp")));
    client.step();
    EXPECT_EQ(row(2), "攻击力|20|+3");
}

TEST_F(MoruInformation, APlainAmountOfASkillIsLeftToTheDescription)
{
    open({{1, 2, 0}});
    show(1);
    // The skill line of the description is the skill's own text, which shows no number of its own.
    EXPECT_EQ(client.text("view_ball_information/textDesc"), "对怪物造成附加火焰伤害。\n火焰伤害");
    EXPECT_EQ(row(2), "攻击力|23|+3");
    // The row shows a dash in place of the amount, and holding the button must not bring a number
    // in either.
    EXPECT_EQ(row(5), "火焰伤害|-");

    host::TouchDispatcher& touches = host::director().touches();
    touches.press(test::Client::centerOf(client.get("spbtnInfoUp")));
    client.step();
    EXPECT_EQ(row(2), "攻击力|23|+10");
    EXPECT_EQ(row(5), "火焰伤害|-");
    touches.release(test::Client::centerOf(client.get("spbtnInfoUp")));
}

TEST_F(MoruInformation, OnlyACardBelowItsTopLevelHasAnUpgradeArea)
{
    open({{1, 15, 0}, {2, 2, 0}});
    show(1);
    // Level 15 is the top, so there is no area to upgrade in, and the attack row ends after its
    // value without a gain.
    EXPECT_FALSE(client.has("view_ball_information/pnlBottom"));
    EXPECT_EQ(row(2), "攻击力|62");
    client.tap("spbtnClose");

    show(2);
    EXPECT_TRUE(client.has("view_ball_information/pnlBottom"));
    // The area itself is there, but without the part that showed the added crit damage for the
    // card at level 1 in the first of these tests.
    EXPECT_FALSE(client.has("view_ball_information/pnlBottomLeft"));
    client.tap("spbtnClose");

    // Type 44 is not owned: its picture is shown, but it has neither progress nor an upgrade area.
    show(44);
    EXPECT_FALSE(client.has("view_ball_information/pnlBottom"));
    EXPECT_TRUE(client.has("view_ball_information/smallBall"));
    EXPECT_FALSE(client.has("view_ball_information/textnumProgress"));
}

TEST_F(MoruInformation, AnUpgradeIsSentWhenItCanBePaidAndItsPushIsCelebrated)
{
    // A card at level 1 needs 2 to go up. Type 1 has one too few, type 2 has just enough.
    open({{1, 1, 1}, {2, 1, 2}});
    show(1);
    peer.takeRequests();
    client.tap("imgBtnBallUp");
    EXPECT_EQ(client.text("textMessage"), "您的摩露不足!");
    client.tap("imgbtnOK");
    // The refusal is decided in the client: the message appears and the server is asked nothing.
    EXPECT_THAT(peer.takeRequests(), IsEmpty());
    client.tap("spbtnClose");

    show(2);
    client.tap("imgBtnBallUp");
    EXPECT_THAT(peer.takeRequests(), ElementsAre("rpc_server_moru_upgrade(2)"));
    // The tap alone does not raise the level. This push does, and it has to reach both the
    // celebration and the information behind it, whose attack row now reads 33.
    peer.push(pto::rpc_client_moru_info{{{1, 1, 1}, {2, 2, 0}}});
    client.run(0.5);
    EXPECT_EQ(client.text("view_ball_upgrade/textnumLv"), "LV.2");
    EXPECT_EQ(client.text("view_ball_upgrade/textnumProgress"), "0/4");
    EXPECT_EQ(row(2), "攻击力|33|+3");
    // A second push while the celebration shows brings it the newer card.
    peer.push(pto::rpc_client_moru_info{{{1, 1, 1}, {2, 3, 1}}});
    client.step();
    EXPECT_EQ(client.text("view_ball_upgrade/textnumLv"), "LV.3");
    // The celebration closes by itself, without a tap, and leaves the information open.
    client.run(2);
    EXPECT_FALSE(client.has("view_ball_upgrade"));
    EXPECT_TRUE(client.has("view_ball_information"));
}

struct SkinsTab : BallsPage {
    // The skins are pushed before the page opens. Leaving the card tab stores a deck, and that
    // request is thrown away so that the tests see the skins' requests alone.
    void openSkins(pto::rpc_client_fight_skin_info skins)
    {
        peer.push(std::move(skins));
        open(cards({1, 2, 3, 4, 5}));
        client.tap("spbtnTagSkin");
        peer.takeRequests();
    }
};

TEST_F(SkinsTab, ASkinNotOnSaleSaysSoAndAnOwnedOneIsUsed)
{
    // Skin 2 is owned and in use. Panel numbers are one higher than skin numbers, so panel 1 is
    // skin 0 and panel 3 is skin 2. Skin 0 is not in the owned list, yet it has neither lock nor
    // price.
    openSkins({{2}, 2});
    EXPECT_EQ(client.count("textSkinDesc"), 4);
    EXPECT_EQ(client.text("pnlMidContainer2/rootPanel#1/textSkinDesc"), "默认皮肤");
    EXPECT_FALSE(client.has("pnlMidContainer2/rootPanel#1/textnumCost"));
    EXPECT_FALSE(client.has("pnlMidContainer2/rootPanel#1/spSkinLock"));
    EXPECT_TRUE(client.has("pnlMidContainer2/rootPanel#2/spSkinLock"));
    EXPECT_EQ(client.text("pnlMidContainer2/rootPanel#2/textnumCost"), "10001");
    EXPECT_FALSE(client.has("pnlMidContainer2/rootPanel#3/spSkinLock"));

    client.tap("pnlMidContainer2/rootPanel#2/spSkinBg");
    EXPECT_EQ(client.text("textMessage"), "准备中!");
    client.tap("imgbtnOK");
    // Skin 2 is in use already, so this tap sends nothing, and the one request comes from the tap
    // on panel 1.
    client.tap("pnlMidContainer2/rootPanel#3/spSkinBg");
    client.tap("pnlMidContainer2/rootPanel#1/spSkinBg");
    EXPECT_THAT(peer.takeRequests(), ElementsAre("rpc_server_fight_skin_use(0)"));

    // Now skin 0 is in use and the roles are reversed: panel 1 sends nothing and panel 3 asks for
    // skin 2.
    peer.push(pto::rpc_client_fight_skin_info{{2}, 0});
    client.tap("pnlMidContainer2/rootPanel#1/spSkinBg");
    client.tap("pnlMidContainer2/rootPanel#3/spSkinBg");
    EXPECT_THAT(peer.takeRequests(), ElementsAre("rpc_server_fight_skin_use(2)"));
}

struct ChanceBubble : BallsPage {
    // The step after opening lets the bubble take its layout before its texts and sizes are read.
    RateBallShowPanel& show(std::vector<BoxEntry> entries)
    {
        RateBallShowPanel::open(entries, 540, 900);
        client.step();
        return dynamic_cast<RateBallShowPanel&>(client.get("view_rate_ball_show"));
    }
    static BoxEntry card(std::string key, int percent)
    {
        return {.kind = BoxEntry::Kind::Rate, .key = std::move(key), .percent = percent};
    }
};

TEST_F(ChanceBubble, ListsEachEntryWithItsChanceAndTheLastNamesIt)
{
    open({});
    // The random entry comes last, so the title speaks of a random card. That entry has no single
    // card to show, which is why its ball is hidden.
    RateBallShowPanel& bubble = show({card("QX5", 30), card("QXRAN2", 70)});
    EXPECT_EQ(client.text("view_rate_ball_show"), "随机摩露|30%|或|70%");
    EXPECT_TRUE(bubble.items()[0]->ball().isVisible());
    EXPECT_FALSE(bubble.items()[1]->ball().isVisible());
    const host::Rect box = client.get("view_rate_ball_show/imgBg").getWorldBoundingBox();
    // The bubble is centred on the x it was opened with.
    EXPECT_NEAR(box.center().x, 540, 1e-6);
    client.tapAt({100, 100});
    EXPECT_FALSE(client.has("view_rate_ball_show"));

    // The same two entries the other way round: the last one is now a certain card and changes the
    // title.
    show({card("QXRAN2", 70), card("QX5", 30)});
    EXPECT_EQ(client.text("view_rate_ball_show"), "确定摩露|70%|或|30%");
    const double twoWide = client.get("view_rate_ball_show/imgBg").getContentSize().width;
    client.tapAt({100, 100});

    show({card("QX5", 100)});
    EXPECT_EQ(client.text("view_rate_ball_show"), "确定摩露|100%");
    // The background is as wide as its entries need, so one entry gives a narrower bubble than
    // two.
    EXPECT_LT(client.get("view_rate_ball_show/imgBg").getContentSize().width, twoWide);
}

} // namespace
} // namespace moru
