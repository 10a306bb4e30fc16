// The screens between matches, drawn at 540 × 960 for a player who owns every card: building the main scene, opening
// a pop-up that has been opened before, opening a mailbox that a server has filled, and scrolling a ranking of 100
// rows. The times shown are our own CPU time: building nodes, laying out text, actions and batch building, without
// the graphics driver.

#include "cpu_time.h"
#include "data/cfg_item.h"
#include "data/cfg_moru.h"
#include "host/widget/list_view.h"
#include "module/pto_data/email_data.h"
#include "scene/main_scene.h"
#include "support/client/offline_client.h"
#include "support/module/mails.h"
#include "ui/main_scene/pop_layer/email_message_panel.h"
#include "ui/main_scene/pop_layer/menu_pop_layer.h"
#include "ui/main_scene/pop_layer/my_information_pop_layer.h"
#include "ui/main_scene/pop_layer/notice_pop_layer.h"
#include "ui/main_scene/pop_layer/player_list_pop_layers.h"
#include "ui/main_scene/pop_layer/reward_box_detail_panel.h"
#include "ui/main_scene/pop_layer/reward_pop_layers.h"
#include "ui/main_scene/pop_layer/setting_pop_layer.h"
#include "ui/main_scene/pop_layer/version_desc_panel.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>

namespace moru::test {
namespace {

constexpr int RANKING_ROWS = 100;

/// Our own part of one frame: what `act` does, a step, and the batch building of the frame drawn after it.
template <class Act>
double ownMilliseconds(Client& client, Act&& act)
{
    const double started = threadMilliseconds();
    act();
    client.step();
    const double stepped = threadMilliseconds();
    const host::FrameStats frame = client.window().drawFrame();
    return stepped - started + std::min(1000 * frame.buildSeconds, threadMilliseconds() - stepped);
}

void report(benchmark::State& state, const std::vector<double>& own)
{
    state.counters["own_p99_ms"] = percentile99(own);
    state.counters["own_max_ms"] = *std::ranges::max_element(own);
}

/// A player with all 44 cards, a full mailbox and a ranking of 100 rows waiting in the stores.
struct RichPlayer : OfflineClient {
    RichPlayer() : OfflineClient(host::Size(540, 960))
    {
        pto::rpc_client_moru_info collection;
        for (int qxType = 1; qxType <= loadCfg<cfg_moru>().size(); ++qxType)
            collection.cards.push_back({.qxType = qxType, .lv = 1 + qxType % 12, .num = qxType});
        peer.push(collection);

        pto::rpc_client_mail_list mailbox;
        for (int index = 0; index < 20; ++index)
            mailbox.mails.push_back({.glbkey = std::to_string(index),
                                     .reward = R"({"gold": 500, "diamond": 20, "box204": 1})",
                                     .time = 3600 * index,
                                     .message = {0, "一封信"}});
        peer.push(mailbox);
    }

    /// What the loading screen before the main scene does; our own time of its frame.
    double passLoadingScreen()
    {
        client.window().drawFrame();
        return ownMilliseconds(client, [] { MainScene::preloadPictures(); });
    }

    pto::rpc_client_rank_list ranking() const
    {
        pto::rpc_client_rank_list answer;
        for (int rank = 1; rank <= RANKING_ROWS; ++rank)
            answer.rows.push_back({{{rank, "玩家" + std::to_string(rank), 3000 - rank, 1 + rank % 25},
                                    {{1 + rank % 44, 3}, {2, 5}, {3 + rank % 40, 7}, {4, 9}, {5, 11}}},
                                   rank});
        return answer;
    }
};

/// As after the loading screen, which has read the scene's pictures. "first_ms" is the first build, "preload_ms" the
/// loading screen's frame that reads them.
void MainSceneBuilt(benchmark::State& state)
{
    RichPlayer player;
    Client& client = player.client;
    state.counters["preload_ms"] = player.passLoadingScreen();

    std::vector<double> own;
    for ([[maybe_unused]] auto iteration : state) {
        own.push_back(ownMilliseconds(client, [] { host::director().replaceScene(host::make<MainScene>()); }));
        state.SetIterationTime(own.back() / 1000);
    }
    state.counters["first_ms"] = own.front();
    report(state, own);
}
BENCHMARK(MainSceneBuilt)->Iterations(30)->UseManualTime()->Unit(benchmark::kMillisecond);

/// The pop-up has opened and closed once before; the time is that of `open` and of the frame that first shows it.
/// Twenty mails with three attachments each wait in the mailbox.
void PopUpOpenedAgain(benchmark::State& state, const std::function<void(RichPlayer&)>& open)
{
    RichPlayer player;
    Client& client = player.client;
    player.passLoadingScreen();
    client.show<MainScene>();
    const auto close = [&] {
        client.run(Client::settleSeconds);
        while (BasePopLayer::getCurPopLayerNum() > 0) {
            for (const host::NodePtr& popUp : BaseScene::curRunningScene()->getPopLayer().getChildren())
                std::dynamic_pointer_cast<BasePopLayer>(popUp)->popDown(false);
            client.step();
        }
    };
    // The first opening is drawn, as on screen; "first_ms" is its time.
    state.counters["first_ms"] = ownMilliseconds(client, [&] { open(player); });
    close();

    std::vector<double> own;
    for ([[maybe_unused]] auto iteration : state) {
        own.push_back(ownMilliseconds(client, [&] { open(player); }));
        state.SetIterationTime(own.back() / 1000);
        state.PauseTiming();
        close();
        state.ResumeTiming();
    }
    report(state, own);
}

ItemList tenCards()
{
    ItemList cards;
    for (int type = 1; type <= 10; ++type)
        cards.push_back({item_key::ofMoru(type * 4), type});
    return cards;
}

BENCHMARK_CAPTURE(PopUpOpenedAgain, menu, [](RichPlayer&) { MenuPanel::open(540, 1800); });
BENCHMARK_CAPTURE(PopUpOpenedAgain, notice, [](RichPlayer&) { NoticePanel::open(1); });
BENCHMARK_CAPTURE(PopUpOpenedAgain, update_notes, [](RichPlayer&) { VersionDescPanel::open(); });
// With the answer in the same frame.
BENCHMARK_CAPTURE(PopUpOpenedAgain, ranking_and_its_100_rows, [](RichPlayer& player) {
    BattlePvpRank::open();
    player.peer.push(player.ranking());
});
BENCHMARK_CAPTURE(PopUpOpenedAgain, cooperation_ranking, [](RichPlayer&) { BattleCooperatePvpRank::open(); });
BENCHMARK_CAPTURE(PopUpOpenedAgain, records, [](RichPlayer&) { BattleRecordPanel::open(); });
BENCHMARK_CAPTURE(PopUpOpenedAgain, mailbox_20_mails, [](RichPlayer&) { EmailMessagePanel::open(); });
BENCHMARK_CAPTURE(PopUpOpenedAgain, settings, [](RichPlayer&) { SettingPanel::open(); });
BENCHMARK_CAPTURE(PopUpOpenedAgain, my_information, [](RichPlayer&) { MyInformationPanel::open(); });
BENCHMARK_CAPTURE(PopUpOpenedAgain, box_detail, [](RichPlayer&) { RewardBoxDetail::open("box204"); });
BENCHMARK_CAPTURE(PopUpOpenedAgain, reward_10_cards, [](RichPlayer&) { RewardShowPopLayer::open(tenCards()); });

/// A character of the main block of Chinese characters, counted from its start and wrapping round, in UTF-8.
std::string chineseCharacter(int index)
{
    constexpr int FIRST = 0x4E00;
    constexpr int COUNT = 0x5200;
    const int code = FIRST + index % COUNT;
    const auto byte = [](int bits) { return static_cast<char>(bits); };
    return {byte(0xE0 | code >> 12), byte(0x80 | (code >> 6 & 0x3F)), byte(0x80 | (code & 0x3F))};
}

/// Characters that follow one another from `first`, filling at most `bytes`.
std::string chineseText(int first, std::size_t bytes)
{
    std::string text;
    for (int index = first; text.size() + 3 <= bytes; ++index)
        text += chineseCharacter(index);
    return text;
}

/// One of the largest mails that the store keeps: as many tiles as a mail may have, and a sender and a text that
/// fill the rest of its bytes with characters that no other mail shows, so that every glyph of its row is new.
pto::Mail largestMail(int index)
{
    const auto& items = loadCfg<cfg_reward_id_key>();
    std::string reward = "{";
    for (int item = 0; item < static_cast<int>(EmailData::MAX_ATTACHMENTS); ++item)
        reward += T("%s\"%s\": %d", item == 0 ? "" : ", ", items.at(1 + (index + item) % items.size()).key, 2 + item);
    reward += "}";
    pto::Mail mail{.glbkey = std::to_string(index), .type = EmailData::TYPE_ORG, .reward = reward, .time = 3600};
    // What a row shows of its sender and its text, each a few dozen characters, differs from one mail to the next.
    constexpr std::size_t NAME_BYTES = 60;
    mail.sender.name = chineseText(index * 80, NAME_BYTES);
    mail.message.msg =
        chineseText(index * 80 + 20, EmailData::MAX_MAIL_BYTES - reward.size() - NAME_BYTES - mail.glbkey.size());
    return mail;
}

/// A hundred mails far beyond the bounds of the store, which refuses them.
void addHugeMails(RichPlayer& player)
{
    for (int mail = 0; mail < 100; ++mail)
        player.peer.push(pto::rpc_client_mail_add{hugeMail(mail)});
}

void fillMailboxWithTheLargestMails(RichPlayer& player)
{
    for (int mail = 0; mail < static_cast<int>(EmailData::MAX_MAILS); ++mail)
        player.peer.push(pto::rpc_client_mail_add{largestMail(mail)});
}

/// Each frame from the opening of the mailbox until it has made all its rows, drawn, in openings after the first;
/// "first_ms" is the longest frame of the first, which also reads the layouts of the pop-up, its rows and their tiles,
/// and "frames" is how many frames an opening takes. The mails come from the server, one message each.
void MailboxOpened(benchmark::State& state, const std::function<void(RichPlayer&)>& addMails)
{
    RichPlayer player;
    Client& client = player.client;
    player.passLoadingScreen();
    client.show<MainScene>();
    addMails(player);
    const auto mails = static_cast<int>(email_data().getEmailListData().size());
    state.counters["mails"] = mails;

    std::vector<double> own;
    const auto openAndClose = [&] {
        own.push_back(ownMilliseconds(client, [] { EmailMessagePanel::open(); }));
        const auto& list = dynamic_cast<host::ListView&>(client.get("view_email_message/lvPnl"));
        int frames = 1;
        for (; list.getItemCount() < mails; ++frames)
            own.push_back(ownMilliseconds(client, [] {}));
        state.counters["frames"] = frames;
        client.run(Client::settleSeconds);
        client.tap("spbtnClose");
        return frames;
    };
    openAndClose();
    state.counters["first_ms"] = *std::ranges::max_element(own);
    own.clear();

    for ([[maybe_unused]] auto iteration : state) {
        const int frames = openAndClose();
        state.SetIterationTime(std::accumulate(own.end() - frames, own.end(), 0.0) / 1000);
    }
    report(state, own);
}
BENCHMARK_CAPTURE(MailboxOpened, after_100_mails_of_1_MiB, addHugeMails)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MailboxOpened, full_of_the_largest_mails, fillMailboxWithTheLargestMails)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

/// Each frame of a scroll from one end of the list to the other and back.
void ScrollRankingOf100Rows(benchmark::State& state)
{
    RichPlayer player;
    Client& client = player.client;
    player.passLoadingScreen();
    client.show<MainScene>();
    BattlePvpRank::open();
    player.peer.push(player.ranking());
    client.run(Client::settleSeconds);
    // As on screen, the rows in view have been drawn before the finger moves them.
    client.window().drawFrame();

    auto& list = dynamic_cast<host::ListView&>(client.get("view_battle_pvp_rank/lvPnl"));
    if (list.getItemCount() != RANKING_ROWS)
        state.SkipWithError("the ranking has not arrived");
    constexpr double passSeconds = 2;
    bool isDown = false;
    std::vector<double> own;
    for ([[maybe_unused]] auto iteration : state) {
        own.push_back(ownMilliseconds(client, [&] {
            if (list.getScrollOffset() == (isDown ? list.getMaxScrollOffset() : 0)) {
                isDown = !isDown;
                list.scrollToOffset(isDown ? list.getMaxScrollOffset() : 0, passSeconds);
            }
        }));
        state.SetIterationTime(own.back() / 1000);
    }
    report(state, own);
}
BENCHMARK(ScrollRankingOf100Rows)->Iterations(600)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace moru::test
