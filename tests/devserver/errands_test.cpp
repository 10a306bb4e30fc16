/// The real stores against the real moru_devserver.
#include "data/cfg_item.h"
#include "data/cfg_moru.h"
#include "host/net/keys.h"
#include "module/login/login.h"
#include "module/network/server_stubs.h"
#include "module/pto_data/arena_data.h"
#include "module/pto_data/email_data.h"
#include "module/pto_data/emoji_data.h"
#include "module/pto_data/honor_token_data.h"
#include "module/pto_data/login_data.h"
#include "module/pto_data/mission_data.h"
#include "module/pto_data/moru_data.h"
#include "module/pto_data/notice_data.h"
#include "module/pto_data/page_ball_data.h"
#include "module/pto_data/page_battle_data.h"
#include "module/pto_data/page_shop_data.h"
#include "module/pto_data/rank_data.h"
#include "module/pto_data/record_data.h"
#include "module/pto_data/shop_data.h"
#include "module/pto_data/skin_data.h"
#include "module/user/user.h"
#include "support/dev_server_process.h"
#include "support/log_capture.h"
#include "support/module/test_session.h"
#include "support/wait_for.h"

#include <gmock/gmock.h>

#include <set>

namespace moru {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// Currencies, and the level and spare cards of each type.
std::map<std::string, int> possessions()
{
    // Gold, diamonds, card counts and levels share one flat map, so a single comparison covers
    // them all and a failure prints the entry that differs.
    std::map<std::string, int> amounts{{"gold", gUser().getGold()}, {"diamond", gUser().getDiamond()}};
    for (const MoruClass& card : moru_data().collected()) {
        amounts[item_key::ofMoru(card.qxType)] = card.num;
        // The suffix keeps a card's level apart from its count, which is stored under the plain
        // key. Cards not yet collected have no entry, so gaining or losing a type changes the
        // map's size too.
        amounts[item_key::ofMoru(card.qxType) + " level"] = card.level;
    }
    return amounts;
}

// Runs the client's Session against a server in a process of its own. Nothing moves unless the
// session is polled, which happens only inside waitUntil(), so a test sends its requests first and
// then waits for what they bring.
class DevServerLogin : public testing::Test {
protected:
    void connect()
    {
        session.reset();
        session.emplace(platform, ui);
        login().connect(settings().GAME_SERVER_ADDRESS, settings().GAME_SERVER_PORT, "");
    }

    // Polls the session between checks of the condition. A timeout throws instead of using ASSERT,
    // because ASSERT would leave only the helper it stands in, and the test would go on without
    // its answer.
    void waitUntil(const auto& condition)
    {
        if (!test::waitFor(condition, [&] { session->poll(0); }))
            throw std::runtime_error("the server did not answer");
    }

    template <class Message>
    void await()
    {
        // Only a message handled after this call counts, as the flag starts out false each time.
        // The callback refers to the local flag, so the registration is declared after it and is
        // destroyed first.
        bool hasArrived = false;
        const auto listening = login_data().regPtoCallBack<Message>([&](const Message&) { hasArrived = true; });
        waitUntil([&] { return hasArrived; });
    }

    // The login goes out only once the version answer is in, and the method returns when the
    // server lets the player into the scene. It can be called again in the same test, since
    // connect() replaces the session.
    void logIn()
    {
        connect();
        await<pto::rpc_client_version_return>();
        login().gOpenId = "小明";
        login().doLogin();
        await<pto::rpc_client_enter_scene>();
    }

    /// Requests are answered in order, so the heartbeat's answer comes after all others.
    void awaitAnswers()
    {
        server().send(pto::rpc_server_heartbeat{});
        await<pto::rpc_client_ping_response>();
    }

    // Members are destroyed in reverse order: the session goes first, while the platform and shell
    // it was given still exist, and the server process goes last.
    test::DevServerProcess process;
    test::LogCapture log;
    test::TempDir folder;
    host::Platform platform{folder.path(), std::make_unique<test::RecordingDevice>(),
                            std::make_unique<test::RecordingAudio>()};
    test::RecordingShell ui;
    // Optional because connect() has to replace it within one test: each login gets a new Session
    // while the server process keeps running.
    std::optional<Session> session;
};

// Tries each wrong key alone, then the right pair. The login at the end shows that the earlier
// attempts failed because of their keys and that the server still accepts connections after them.
TEST_F(DevServerLogin, EachEndRefusesAKeyThatItDoesNotKnow)
{
    const host::KeyPair stranger = host::generateKeyPair();
    const Settings good = settings();
    // With true the client expects a different server than the one that answers; with false it
    // presents a key the server has not been given.
    for (const bool isServerKey : {true, false}) {
        // Starts each round from the working settings, so that exactly one key is wrong at a time.
        settings() = good;
        if (isServerKey)
            settings().SERVER_PUBLIC_KEY_FILE = folder.write("stranger.pub", stranger.publicKey);
        else
            settings().CLIENT_PRIVATE_KEY_FILE = folder.write("stranger.key", stranger.privateKey);
        connect();
        waitUntil([] { return !connect_game().isConnecting(); });
    }
    // No message from the server was logged, so neither attempt got past the handshake.
    EXPECT_FALSE(log.contains("[S->C]"));

    settings() = good;
    logIn();
    EXPECT_EQ(gUser().getName(), "小明");
}

// Logs in before each test and audits the books after it. A derived test only has to check what
// its own errand is about; currencies and cards are compared with the server's in TearDown().
class Errands : public DevServerLogin {
protected:
    void SetUp() override { logIn(); }

    /// The client books costs and rewards by itself; a new login shows whether the server booked the same.
    void TearDown() override
    {
        // Taken before the new login, so this is the client's own count. A test must have waited
        // for its answers by now, or the server may have booked something that is not in this map
        // yet.
        const auto booked = possessions();
        logIn();
        EXPECT_EQ(possessions(), booked);
        // The log spans the whole test, both logins included, so an error logged at any point
        // fails it.
        EXPECT_FALSE(log.contains("[VEK_ERROR]"));
    }
};

// Checks the starting state of the account, which other tests build on: three decks, five emoji
// and five co-operative plays are the numbers that they start from.
TEST_F(Errands, LoginFillsEveryStoreWithSomethingToShow)
{
    EXPECT_TRUE(gUser().isFirstLogin());
    // Some cards, but not all of them, so that both collected and uncollected ones can be shown.
    EXPECT_THAT(moru_data().getCollectedNum(), testing::AllOf(testing::Gt(15), testing::Lt(MORU_TYPE_COUNT)));
    ASSERT_THAT(page_ball_data().getUsingMorulist(), SizeIs(3));
    for (const pto::Deck& deck : page_ball_data().getUsingMorulist())
        for (const int qxType : deck.ballList)
            EXPECT_TRUE(moru_data().getQXTypeData(qxType)->isCollected);
    for (const MoruClass& card : moru_data().collected())
        EXPECT_TRUE(card.costGold()) << "type " << card.qxType << " is below its first level";

    // A set keeps each state once, so its size tells how many different states occur among the
    // missions, however many missions share one.
    std::set<Mission::ShowState> states;
    for (const auto& [id, mission] : mission_data().getMissionByType())
        states.insert(mission.getMissionShowState());
    EXPECT_THAT(states, SizeIs(3));

    EXPECT_THAT(email_data().getEmailListData(), SizeIs(6));
    // These are traces of a mail text whose placeholders were not filled in properly.
    for (const StoredMail& mail : email_data().getEmailListData())
        EXPECT_THAT(mail.text, testing::Not(testing::ContainsRegex("%|invalid|T\\(")));
    EXPECT_EQ(notice_data().getNoticeType(), 1);
    EXPECT_THAT(notice_data().getVerDescList(), SizeIs(2));
    EXPECT_THAT(emoji_data().getMyEmoji(), SizeIs(5));
    EXPECT_TRUE(arena_data().isNothing());
    EXPECT_EQ(page_battle_data().getCurLeftCnt(), 5);
    EXPECT_THAT(page_shop_data().getDailySpecialShopInfo(), SizeIs(6));
    EXPECT_TRUE(page_shop_data().getLimitDiscountShopInfo());
    EXPECT_GT(page_shop_data().getDailySpecialLeftTime(), 0);

    // Three requests and one wait: answers come in order, so the heartbeat's answer proves that
    // both rankings and the battle reports are in.
    server().send(pto::rpc_server_rank_list{1});
    server().send(pto::rpc_server_rank_list{2});
    server().send(pto::rpc_server_battle_report_list{0});
    awaitAnswers();
    const auto& ranking = rank_data().getHonorRankData();
    EXPECT_THAT(ranking, SizeIs(100));
    // Sorted from most to least honour; equal neighbours are allowed.
    EXPECT_TRUE(std::ranges::is_sorted(ranking, std::greater{}, [](auto& row) { return row.player.baseInfo.honor; }));
    EXPECT_TRUE(std::ranges::any_of(ranking, [](auto& row) { return row.player.baseInfo.uid == gUser().getUid(); }));
    EXPECT_THAT(rank_data().getCooperateRankData(), SizeIs(100));
    EXPECT_THAT(record_data().getBattleReportlist(), SizeIs(8));
}

// Buys two boxes in one go. The prices and the gold are checked as sums over both, the cards only
// for the box bought first.
TEST_F(Errands, ABoughtBoxCostsItsPriceAndGivesItsContents)
{
    const int gold = gUser().getGold();
    const int diamonds = gUser().getDiamond();
    server().send(pto::rpc_server_market_buy{2, 2004, 1, 0});
    server().send(pto::rpc_server_market_buy{2, 2001, 1, 0});
    awaitAnswers();

    // Both prices are written out: 2650 diamonds go, and 3495 gold comes back from the contents.
    EXPECT_EQ(gUser().getDiamond(), diamonds - 2500 - 150);
    EXPECT_EQ(gUser().getGold(), gold + 3200 + 295);
    ASSERT_THAT(ui.rewards, SizeIs(2));
    // Which card types a box holds is left open; only the number of cards of each quality is
    // checked. Quality 1 is counted at index 0 and quality 4 at index 3, and at() throws for
    // anything else. The counts below add up to 269 cards.
    std::array<int, 4> byQuality{};
    for (const ItemAmount& card : ui.rewards[0].cards)
        byQuality.at(loadCfg<cfg_moru>().at(item_key::moruType(card.key).value()).quality - 1) += card.num;
    EXPECT_THAT(byQuality, ElementsAre(193, 53, 22, 1));
    // Buying also counts towards a mission, whose reward can now be collected.
    EXPECT_EQ(mission_data().getMission("mr10017")->getMissionShowState(), Mission::ShowState::CAN_GET);
}

TEST_F(Errands, CardsDecksAndTheProfileChange)
{
    // A copy, because the store's own entry changes with the upgrade. The costs below have to be
    // those of the old level, so they are read from this copy too.
    const MoruClass before = *moru_data().getQXTypeData(1);
    const int gold = gUser().getGold();
    const int diamonds = gUser().getDiamond();
    before.onUpLevel();
    server().send(pto::rpc_server_moru_set_deck{2, {27, 1, 2, 3, 4}});
    server().send(pto::rpc_server_moru_switch_deck{2});
    server().send(pto::rpc_server_fight_skin_use{1});
    emoji_data().buyEmoji(1);
    login_data().changeName = "小红";
    server().send(pto::rpc_server_user_modifyname{"小红"});
    server().send(pto::rpc_server_user_clear_win_rate{});
    awaitAnswers();

    EXPECT_EQ(moru_data().getQXTypeData(1)->level, before.level + 1);
    EXPECT_EQ(moru_data().getQXTypeData(1)->num, before.num - before.costQXNum().value());
    EXPECT_EQ(gUser().getGold(), gold - before.costGold().value());
    // The order matters as well: the deck comes back as it was sent, with 27 in front.
    EXPECT_THAT(page_ball_data().getCurDeck()->ballList, ElementsAre(27, 1, 2, 3, 4));
    EXPECT_EQ(skin_data().getCurSkinId(), 1);
    EXPECT_EQ(gUser().getName(), "小红");
    EXPECT_EQ(gUser().getWinNum(), 0);
    // The paid requests take 650 diamonds together. The card upgrade is paid in gold and cards and
    // is checked above.
    EXPECT_EQ(gUser().getDiamond(), diamonds - 500 - 100 - 50);
    // A new account has five emoji, so one purchase adds five more.
    EXPECT_THAT(emoji_data().getMyEmoji(), SizeIs(10));
}

TEST_F(Errands, EachDailyBoxGivesWhatTheStripShows)
{
    // Boxes are numbered from 1 but the table starts at 0, so box 1 pays what entry 0 says.
    for (int box = 1; box <= MissionData::DAILY_BOX_COUNT; ++box) {
        const auto& [key, amount] = MissionData::DAILY_BOX_REWARDS[box - 1];
        // Rewards pile up in the shell, so without this the size check would fail at the second
        // box.
        ui.rewards.clear();
        server().send(pto::rpc_server_daily_reward_get_reward{box});
        awaitAnswers();
        ASSERT_THAT(ui.rewards, SizeIs(1)) << box;
        const RewardShow& given = ui.rewards.front();
        if (item_key::isRandomMoru(key)) {
            // Random cards come as cards of types of the key's quality, as many as the strip says in all.
            const int quality = loadCfg<cfg_reward_id_key>().findKey(key)->quality;
            int cards = 0;
            for (const ItemAmount& card : given.cards) {
                EXPECT_EQ(loadCfg<cfg_moru>().at(item_key::moruType(card.key).value()).quality, quality) << card.key;
                cards += card.num;
            }
            EXPECT_EQ(cards, amount) << box;
        } else {
            // A fixed reward comes in the other slot with exactly the key and amount from the
            // table, and brings no cards along.
            EXPECT_THAT(given.cards, IsEmpty()) << box;
            ASSERT_TRUE(given.other) << box;
            EXPECT_EQ(std::tie(given.other->key, given.other->num), std::tuple(std::string(key), amount)) << box;
        }
    }
}

TEST_F(Errands, MissionsCanBeReplacedThreeTimesADay)
{
    // The replaced mission is gone, yet the number of missions stays at six, so a new one has
    // taken its place.
    for (const char* id : {"mr10004", "mr10007", "mr10012"}) {
        server().send(pto::rpc_server_mission_change_one{id});
        awaitAnswers();
        EXPECT_EQ(mission_data().getMission(id), nullptr);
        EXPECT_THAT(mission_data().getMissionByType(), SizeIs(6));
    }
    // The fourth request of the day is turned down: the mission stays, and no replacements are
    // left.
    server().send(pto::rpc_server_mission_change_one{"mr10017"});
    awaitAnswers();
    ASSERT_NE(mission_data().getMission("mr10017"), nullptr);
    EXPECT_EQ(mission_data().getMission("mr10017")->leftCnt, 0);
}

// Makes every claim twice and expects one reward and one refusal. The list runs in order on one
// account, so the royal pass is bought before the honour reward that depends on it.
TEST_F(Errands, WhatCanBeHadOnceIsGivenOnce)
{
    const int special = page_shop_data().getDailySpecialShopInfo().front().id;
    // The product depends on which limited offer the server made, so it is looked up by the
    // offer's type. If there is none, value() throws when the bundle is claimed.
    const auto bundle =
        PageShopData::getLimitDiscountShopProduct(page_shop_data().getLimitDiscountShopInfo()->info->type);
    const std::pair<const char*, std::function<void()>> claims[] = {
        {"mission", [] { server().send(pto::rpc_server_mission_complete{"mr10001"}); }},
        {"daily box", [] { server().send(pto::rpc_server_daily_reward_get_reward{3}); }},
        {"mail",
         [] {
             server().send(pto::rpc_server_mail_pick_reward{"gift", 0});
         }},
        {"free honour reward",
         [] {
             server().send(pto::rpc_server_honor_token_get_reward{1, 2});
         }},
        {"co-operative box", [] { server().send(pto::rpc_server_battle_cooperate_open_box{}); }},
        {"daily special", [&] { server().send(pto::rpc_server_market_daily_special_buy{special}); }},
        {"bundle", [&] { shop_data().buy(bundle.value()); }},
        {"royal pass",
         [] {
             server().send(pto::rpc_server_shop_buy{"com.kq.vq.pass", 1});
         }},
        {"pass honour reward",
         [] {
             server().send(pto::rpc_server_honor_token_get_reward{2, 2});
         }},
        {"co-operative pass", [] { server().send(pto::rpc_server_pay_create_order{"com.kq.vq.pvp"}); }},
    };
    for (const auto& [name, claim] : claims) {
        ui.rewards.clear();
        ui.toasts.clear();
        // Both claims leave before any answer is read, so the client cannot hold back the second
        // one on the strength of the first answer. The server has to notice the repeat and say so
        // in a toast.
        claim();
        claim();
        awaitAnswers();
        EXPECT_THAT(ui.rewards, SizeIs(1)) << name;
        EXPECT_THAT(ui.toasts, SizeIs(1)) << name;
    }
    EXPECT_EQ(mission_data().getMission("mr10001")->getMissionShowState(), Mission::ShowState::COMPLETE);
    EXPECT_TRUE(mission_data().getBoxIsReceived(3));
    EXPECT_TRUE(honor_token_data().getIdIsReceviedVip(2));
    // Up from the five plays of a new account.
    EXPECT_EQ(page_battle_data().getCurLeftCnt(), 10);

    // A new day makes the daily box available again.
    server().send(pto::rpc_server_execute{"newday"});
    awaitAnswers();
    EXPECT_FALSE(mission_data().getBoxIsReceived(3));
}

TEST_F(Errands, ARefusedRequestSaysWhyAndChangesNothing)
{
    // Leaves the account too poor for the purchases below. The state to compare with is taken only
    // after this has been answered.
    server().send(pto::rpc_server_execute{"set diamond 59"});
    awaitAnswers();
    const auto before = possessions();
    const std::function<void()> requests[] = {
        [] {
            server().send(pto::rpc_server_market_buy{1, 1001, 1, 0});
        },
        [] {
            server().send(pto::rpc_server_market_buy{2, 9999, 1, 0});
        },
        [] { server().send(pto::rpc_server_emoji_buy{1}); },
        [] { server().send(pto::rpc_server_battle_arena_buy_ticket{}); },
        [] { server().send(pto::rpc_server_battle_arena_get_reward{1}); },
        [] { server().send(pto::rpc_server_moru_upgrade{2}); }, // enough gold, too few cards
        [] { server().send(pto::rpc_server_moru_upgrade{45}); },
        [] {
            // The same card twice in one deck.
            server().send(pto::rpc_server_moru_set_deck{1, {1, 1, 2, 3, 4}});
        },
        [] {
            server().send(pto::rpc_server_moru_set_deck{1, {44, 1, 2, 3, 4}});
        },
        [] { server().send(pto::rpc_server_moru_switch_deck{4}); },
        [] { server().send(pto::rpc_server_mission_complete{"mr10004"}); },
        [] { server().send(pto::rpc_server_daily_reward_get_reward{0}); },
        [] {
            server().send(pto::rpc_server_mail_pick_reward{"expired", 0});
        },
        [] {
            server().send(pto::rpc_server_honor_token_get_reward{1, 7});
        },
        [] {
            server().send(pto::rpc_server_honor_token_get_reward{2, 1});
        },
        [] { server().send(pto::rpc_server_fight_skin_buy{2}); },
        [] { server().send(pto::rpc_server_internal_buy_product{"com.kq.vq.biaoqing"}); },
        [] { server().send(pto::rpc_server_execute{"give nothing 1"}); },
    };
    for (const auto& request : requests)
        request();
    awaitAnswers();

    // One toast for each request: a silent refusal or a doubled message would change the count. It
    // is an ASSERT because front() needs at least one toast.
    ASSERT_THAT(ui.toasts, SizeIs(std::size(requests)));
    EXPECT_EQ(ui.toasts.front(), "您的钻石不足!");
    EXPECT_THAT(ui.rewards, IsEmpty());
    // Compares the client's currencies and cards; TearDown() then compares the same with the
    // server's.
    EXPECT_EQ(possessions(), before);
}

} // namespace
} // namespace moru
