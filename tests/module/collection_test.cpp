/*
 * Pushes server messages into a simulated session and checks what the profile, the card store, the
 * decks and the reward display make of them. Three suite names are aliases of one fixture, whose
 * profile starts with 5000 gold and 500 diamonds, while the offline test starts without a profile.
 * A push reaches its handler, the handler changes the stores behind gUser(), moru_data() and
 * page_ball_data(), and callbacks registered on a store run after that change. The order of steps
 * matters, since a callback notices just the messages pushed after its registration.
 */
#include "data/cfg_item.h"
#include "module/moru/moru_const.h"
#include "module/moru/moru_util.h"
#include "module/pto_data/login_data.h"
#include "module/pto_data/moru_data.h"
#include "module/pto_data/page_ball_data.h"
#include "module/pto_data/reward_data.h"
#include "module/session_test.h"

#include <climits>

namespace moru::test {
namespace {

using namespace pto;
using namespace gEventConst;
using Profile = SessionTest;
using Collection = SessionTest;
using Rewards = SessionTest;

// A reward travels as a catalogue row and an amount, so the key is turned into its row first. For
// a key that the catalogue lacks, value() throws and the test fails there instead of pushing a
// wrong row.
Reward reward(std::string_view key, int amount)
{
    return {loadCfg<cfg_reward_id_key>().indexOf(key).value(), amount};
}

// Keeps the store's own order, which the tests compare as well: sorted by type after a full
// update, but with a new card at the end after subMoru().
std::vector<int> ownedTypes()
{
    return each(moru_data().collected(), &MoruClass::qxType);
}

TEST_F(Profile, EachChangeFiresItsEventsInOrder)
{
    // Declared before the subscriptions and so destroyed after them, because their callbacks write
    // to it by reference.
    std::string heard;
    std::vector<Subscription> subscriptions;
    for (const ChangeEvent event : {ADD_GOLD, REMOVE_GOLD, SUB_GOLD, ADD_HONOR, REMOVE_HONOR, SUB_HONOR})
        subscriptions.push_back(
            gEventMgr.regEvent(event, [&, event](int delta) { heard += T("%d:%d ", event.id, delta); }));
    subscriptions.push_back(gEventMgr.regEvent(
        SUB_PROP_ITEM, [&](std::string_view name, int delta) { heard += T("%s:%d ", name, delta); }));
    subscriptions.push_back(gEventMgr.regEvent(UPDATE_PROP, [&] { heard += "update "; }));

    // The amount is signed and gets added, so -50 turns 5000 gold into 4950. A change of 0 still
    // fires, with the same ids as a loss. The "update" event comes with subProp() and not with
    // subGold().
    gUser().subGold(-50);
    EXPECT_EQ(std::exchange(heard, {}), "10303:-50 Gold:-50 10301:-50 ");
    gUser().subProp("gold", 0);
    EXPECT_EQ(std::exchange(heard, {}), "10303:0 Gold:0 10301:0 update ");
    gUser().subProp("honor", 20);
    EXPECT_EQ(std::exchange(heard, {}), "10202:20 Honor:20 10201:20 update update ");
    gUser().subProp("grade", 1);
    EXPECT_EQ(heard, "");

    // Honour falls from 170 to 70 while maxHonor stays at 170. Diamonds saturate: 500 + INT_MAX
    // does not fit an int, and the result is INT_MAX.
    gUser().subHonor(-100);
    gUser().subDiamond(INT_MAX);
    EXPECT_THAT(
        (std::vector{gUser().getProp("gold"), gUser().getHonor(), gUser().getProp("maxHonor"), gUser().getDiamond()}),
        ElementsAre(4950, 70, 170, INT_MAX));
}

TEST_F(Profile, IsNamedByItsUidUntilTheServerAcceptsARename)
{
    peer.push(rpc_client_user_prop{{.uid = 77}});
    login_data().changeName = "Momo";
    std::vector<std::string> names;
    const auto onAnswer =
        login_data().regPtoCallBack<rpc_client_user_setname>([&] { names.push_back(gUser().getName()); });
    // The answer 0 leaves the name as it was, which is the uid as text; the answer 1 takes over
    // changeName. The callback sees the new name because it runs after the handler.
    peer.push(rpc_client_user_setname{0});
    peer.push(rpc_client_user_setname{1});
    EXPECT_THAT(names, ElementsAre("77", "Momo"));
}

TEST_F(OfflineTest, ARewardBeforeTheProfileChangesNothing)
{
    peer.connectGame();
    peer.push(rpc_client_common_reward{.rewards = {reward("gold", 5), reward("QX0001", 1)}});
    EXPECT_EQ(gUser().getGold(), 0);
    EXPECT_TRUE(logged("你没有这个变量参数呀"));
    EXPECT_THAT(ownedTypes(), IsEmpty());
}

TEST_F(Collection, AnUpdateSortsTheCardsAndRedrawsTheDecks)
{
    std::string heard;
    const auto onCards = moru_data().regPtoCallBack<rpc_client_moru_info>([&] { heard += "cards "; });
    const auto onDecks = page_ball_data().regPtoCallBack<rpc_client_moru_deck>([&] { heard += "decks"; });
    peer.push(rpc_client_moru_info{{{9, 4, 2}, {2, 1, 0}}});
    EXPECT_EQ(heard, "cards decks");
    EXPECT_THAT(ownedTypes(), ElementsAre(2, 9));
    EXPECT_EQ(moru_data().uncollected().size(), 42U);
    EXPECT_EQ(moru_data().getQXTypeData(9)->level, 4);
    EXPECT_FALSE(moru_data().getQXTypeData(44)->isCollected);
    EXPECT_EQ(moru_data().getQXTypeData(45), nullptr);
}

TEST_F(Collection, BadCardsAndDecksLeaveTheStoresAsTheyWere)
{
    const Deck deck{{1, 2, 3, 4, 5}};
    const Deck other{{6, 7, 8, 9, 10}};
    peer.push(rpc_client_moru_info{{{2, 1, 0}}});
    // The number of the current deck counts from 1, so 2 selects the second one, which the refused
    // messages below must leave in place.
    peer.push(rpc_client_moru_deck{{other, deck}, 2});

    // The valid card of type 1 in front shows that a list is refused as a whole, or type 1 would
    // be owned afterwards. The bad cards break the type range of 1 to 44, the level range of 1 to
    // 15 or the lowest count of 0, and the last one repeats type 1.
    for (const Card bad : {Card{0, 1, 0}, {45, 1, 0}, {3, 0, 0}, {3, 16, 0}, {3, 1, -1}, {1, 1, 0}})
        peer.push(rpc_client_moru_info{{{1, 1, 0}, bad}});
    const rpc_client_moru_deck badDecks[] = {
        {{other}, 0}, {{other}, 2}, {{other, other, other, other}, 4}, {{{{1, 2, 3, 4}}}, 1}, {{{{1, 2, 3, 4, 45}}}, 1},
    };
    for (const auto& bad : badDecks)
        peer.push(bad);

    EXPECT_THAT(ownedTypes(), ElementsAre(2));
    EXPECT_EQ(page_ball_data().getCurDeck()->ballList, deck.ballList);
}

TEST_F(Collection, TheFirstCardOfATypeIsTheCardItselfAndCountsStopAtZero)
{
    // Type 3 is new, so one of its 5 cards becomes the owned card and num is 4. Type 9 has 2
    // spares and loses 3, which stops at 0 and is logged. Neither an amount of 0 nor the type 45
    // adds a card, so 44 - 2 = 42 types stay uncollected.
    peer.push(rpc_client_moru_info{{{9, 1, 2}}});
    moru_data().subMoru(3, 5);
    moru_data().subMoru(9, -3);
    moru_data().subMoru(4, 0);
    moru_data().subMoru(45, 1);
    EXPECT_THAT(ownedTypes(), ElementsAre(9, 3));
    EXPECT_THAT(each(moru_data().collected(), &MoruClass::num), ElementsAre(0, 4));
    EXPECT_EQ(moru_data().uncollected().size(), 42U);
    EXPECT_TRUE(logged("不能删超过仓库数目的卡牌!"));
}

TEST_F(Collection, AnUpgradeNeedsGoldFirstThenCardsAndStopsAtTheTop)
{
    MoruClass card{.qxType = 1, .level = 7, .isCollected = true};
    // The first call lacks both gold and cards but reports just the gold. With the price met and
    // one card too few, the second reports the cards. The exact amounts are enough for the third
    // to send its request, and at level 15 the call neither reports nor sends.
    peer.push(rpc_client_user_prop{{.gold = *card.costGold() - 1}});
    card.onUpLevel();
    gUser().subGold(1);
    card.num = *card.costQXNum() - 1;
    card.onUpLevel();
    ++card.num;
    card.onUpLevel();
    card.level = 15;
    card.onUpLevel();
    EXPECT_THAT(ui.messages, ElementsAre("您的金币不足!", "您的摩露不足!"));
    EXPECT_THAT(peer.takeRequests(), ElementsAre("rpc_server_moru_upgrade(1)"));
}

TEST(MoruIcon, IsThreeLayersInTheTypesColour)
{
    const MoruIconInfo icon = moru_util::getMoruIconInfoNew(44);
    EXPECT_EQ(icon.thirdIcon + " " + icon.secIcon + " " + icon.topIcon, "moru/44/1.png moru/44/2.png moru/44/3.png");
    EXPECT_EQ(icon.color, (host::Color{157, 67, 7}));
    EXPECT_EQ(moru_const::COLOR_GROUP(1), (host::Color{255, 25, 0}));
    EXPECT_THROW(moru_const::COLOR(0), std::out_of_range);
}

TEST_F(Rewards, AllAreAppliedThoughTenCardsAndTheLastOtherItemAreShown)
{
    peer.push(rpc_client_moru_info{});
    int redraws = 0;
    const auto onCards = moru_data().regPtoCallBack<rpc_client_moru_info>([&] { ++redraws; });
    rpc_client_common_reward message{.rewards = {reward("gold", 10), reward("box201", 1), reward("diamond", 5)}};
    for (int qxType = 1; qxType <= 12; ++qxType)
        message.rewards.push_back(reward(item_key::ofMoru(qxType), 3));
    peer.push(message);
    peer.push(rpc_client_common_reward{});

    // Fifteen entries in one message give one display and one redraw. The display stops at 10
    // cards, yet type 12 is stored, with 3 - 1 = 2 spares. The diamonds are shown because they
    // come last among the other items, and the empty reward adds no display.
    ASSERT_EQ(ui.rewards.size(), 1U);
    EXPECT_EQ(ui.rewards[0].cards.size(), 10U);
    EXPECT_EQ(ui.rewards[0].other, (ItemAmount{"diamond", 5}));
    EXPECT_EQ(std::pair(gUser().getGold(), gUser().getDiamond()), std::pair(5010, 505));
    EXPECT_EQ(moru_data().getQXTypeData(12)->num, 2);
    EXPECT_TRUE(logged("你暂时还没有该物品属性接口!"));

    // Costs arrive as positive amounts and are subtracted: 5010 - 1010 = 4000. Taking a card this
    // way opens no display and does not run the card callback, so redraws stays at 1.
    peer.push(rpc_client_common_sub_reward{.costs = {reward("gold", 1010), reward("QX0012", 1), reward("QXRAN1", 1)}});
    EXPECT_EQ(gUser().getGold(), 4000);
    EXPECT_EQ(moru_data().getQXTypeData(12)->num, 1);
    EXPECT_EQ(ui.rewards.size(), 1U);
    EXPECT_EQ(redraws, 1);
}

TEST_F(Rewards, AnEntryThatCannotBeUsedIsSkippedAndTheRestApplied)
{
    // INT_MIN needs a case of its own, since its negation, which a cost calls for, does not fit an
    // int.
    const std::pair<Reward, std::string> cases[] = {
        {{0, 1}, "row 0 is not in the item catalogue"},
        {{9999, 1}, "row 9999 is not in the item catalogue"},
        {reward("gold", INT_MIN), "the amount -2147483648 of gold is out of range"},
    };
    std::size_t shown = 0;
    for (const auto& [bad, line] : cases) {
        const int gold = gUser().getGold();
        const int diamond = gUser().getDiamond();
        // The bad entry stands between two good ones, so the diamonds prove that handling goes on
        // behind it. With the cost of 3 further down, the gold grows by 10 - 3 = 7 per case.
        peer.push(rpc_client_common_reward{.rewards = {reward("gold", 10), bad, reward("diamond", 5)}});
        EXPECT_EQ(std::pair(gUser().getGold(), gUser().getDiamond()), std::pair(gold + 10, diamond + 5)) << line;
        ASSERT_EQ(ui.rewards.size(), ++shown) << line;
        EXPECT_EQ(ui.rewards.back().other, (ItemAmount{"diamond", 5})) << line;

        peer.push(rpc_client_common_sub_reward{.costs = {reward("gold", 3), bad}});
        EXPECT_EQ(gUser().getGold(), gold + 7) << line;
        EXPECT_TRUE(logged(line)) << line;
    }
    // With no usable entry left, no display opens.
    peer.push(rpc_client_common_reward{.rewards = {{9999, 1}}});
    EXPECT_EQ(ui.rewards.size(), shown);
}

TEST_F(Rewards, ACardHasTheQualityOfItsType)
{
    for (int qxType = 1; qxType <= MORU_TYPE_COUNT; ++qxType)
        EXPECT_EQ(RewardData::getQuality(item_key::ofMoru(qxType)), moru_util::getMoruQuality(qxType));
    EXPECT_EQ(RewardData::getQuality("QX0099"), 0);
    EXPECT_EQ(RewardData::getQuality("nothing"), 0);
    EXPECT_EQ(RewardData::getRewardQXtype("QXRAN2"), std::nullopt);
}

} // namespace
} // namespace moru::test
