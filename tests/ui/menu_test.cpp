/*
 * Opens the pop-ups of the main scene's menu, feeds them server pushes and checks what they show,
 * send and log. Most tests go through choose, which opens the menu, drops the requests sent so far
 * and taps an entry. Data may be pushed before a pop-up opens, as with mails and notices, or while
 * it is open, as with rankings and battle records. Besides the ordinary contents, the tests cover
 * hostile texts, full lists and the cost of making and drawing rows.
 */
#include "host/director/window.h"
#include "host/widget/list_view.h"
#include "host/widget/slider.h"
#include "module/pto_data/email_data.h"
#include "module/pto_data/notice_data.h"
#include "module/user/user.h"
#include "scene/main_scene.h"
#include "support/client/offline_client.h"
#include "support/log_capture.h"
#include "support/module/mails.h"
#include "ui/base/base_pop_layer.h"
#include "ui/tool/widgets.h"

#include <gmock/gmock.h>

namespace moru {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Menu : testing::Test, test::OfflineClient {
    Menu() { client.show<MainScene>(); }

    // Requests are dropped after the menu has opened and before the entry is tapped, so a
    // following takeRequests returns only what the entry caused. A name in quotes finds a node by
    // the text it shows.
    void choose(const std::string& entry)
    {
        client.tap("spbtnMore");
        peer.takeRequests();
        client.tap("view_menu/'" + entry + "'");
    }

    // The pairs are an id and a level for each moru; a ranking row shows the levels as LV.2, LV.15
    // and LV.4.
    static pto::PlayerSummary player(int uid, std::string name, int grade = 1)
    {
        return {{uid, std::move(name), 70, grade}, {{1, 2}, {44, 15}, {3, 4}}};
    }
};

TEST_F(Menu, StaysOpenUnderTheMessageThatThereIsNothingToShow)
{
    // Nothing has been pushed, so both entries answer with a message and leave the menu open. An
    // entry that does open its pop-up closes the menu, as the next test shows.
    choose("公告");
    EXPECT_EQ(client.text("textMessage"), "暂无公告！");
    client.tap("imgbtnOK");
    client.tap("view_menu/'更新说明'");
    EXPECT_EQ(client.text("textMessage"), "暂无版本更新信息");
    EXPECT_TRUE(client.has("view_menu"));
}

TEST_F(Menu, TheNoticeRemembersItsTick)
{
    peer.push(pto::rpc_client_common_ads{{{7}}});
    choose("公告");
    client.tap("cbNoShow");
    EXPECT_TRUE(notice_data().isNoShowTicked());
    // The tick is kept for the type that was pushed, 7, so that a notice of this type is no longer
    // due.
    EXPECT_FALSE(notice_data().isShowNoticeType(7));
    EXPECT_FALSE(client.has("view_menu"));
}

TEST_F(Menu, ARankingShowsEachAnswerAndKeepsAWildNameInItsBox)
{
    choose("对战排位");
    EXPECT_THAT(peer.takeRequests(), ElementsAre("rpc_server_rank_list(1)"));
    peer.push(pto::rpc_client_rank_list{.rows = {{player(1, "a"), 1}, {player(2, "b"), 2}}});
    // The second answer replaces the first, two rows giving way to one. Its name begins with 500
    // bytes that are not valid UTF-8, and must still be measured and fitted.
    peer.push(pto::rpc_client_rank_list{.rows = {{player(3, std::string(500, '\xff') + "名", 25), 9}}});

    EXPECT_EQ(client.count("textRank"), 1);
    EXPECT_EQ(client.text("textPlayerLv"), "等级:25");
    EXPECT_EQ(client.text("nodeBall"), "LV.2|LV.15|LV.4");
    // Grade 25 has no picture of its own here and uses that of grade 20.
    EXPECT_EQ(dynamic_cast<host::Sprite&>(client.get("spIcon")).getTexturePath(), "sprite/icon_lv/20.png");
    const auto& name = dynamic_cast<host::Label&>(client.get("textName"));
    EXPECT_LE(name.getTextSize().width, name.getContentSize().width);
}

TEST_F(Menu, ARankingHasItsRowsReadyBeforeItScrolls)
{
    // As the loading screen does.
    MainScene::preloadPictures();
    choose("对战排位");
    pto::rpc_client_rank_list ranking;
    // Names and numbers differ from row to row, to bring in many digits, and the grades run
    // through 1 to 30: rank 29 has grade 30, and rank 30 starts again at 1.
    for (int rank = 1; rank <= 60; ++rank)
        ranking.rows.push_back({player(rank, "玩家" + std::to_string(rank * 7), rank % 30 + 1), rank * 13});
    peer.push(ranking);
    host::Window& window = client.window();
    // The first frame may still upload pictures and glyphs. It is drawn before the count starts,
    // so that the sum covers scrolling alone.
    window.drawFrame();

    auto& list = dynamic_cast<host::ListView&>(client.get("view_battle_pvp_rank/lvPnl"));
    int uploads = 0;
    for (int step = 1; step <= 30; ++step) {
        // Thirty equal steps reach the very end of the list, so the last rows come into view as
        // well.
        list.scrollToOffset(list.getMaxScrollOffset() * step / 30);
        client.step();
        uploads += window.drawFrame().uploads;
    }
    EXPECT_EQ(uploads, 0);
}

TEST_F(Menu, ARecordShowsTheOtherPlayerAndTheOutcome)
{
    choose("战斗记录");
    const auto me = player(gUser().getUid(), "me");
    // The user stands first in one record and second in the next, and the row has to show the
    // other player both times. A record with 1 as its third value shows the outcome, one with 2
    // shows its last number as rounds. The third record has no other player, so its row stays
    // empty.
    peer.push(pto::rpc_client_battle_report_list{
        .reports = {{{me, player(2, "rival")}, 0, 1, 3}, {{player(3, "friend"), me}, 1, 2, 12}, {{me, me}, 1, 1, 1}}});
    EXPECT_EQ(client.text("lvPnl/rootPanel#1"), "失败|1|rival|70|等级:1");
    EXPECT_EQ(client.text("lvPnl/rootPanel#2"), "12回合|1|friend|70|等级:1");
    EXPECT_EQ(client.text("lvPnl/rootPanel#3"), "");
}

TEST_F(Menu, OnlyALiveUnclaimedMailCanBeClaimedAndOnlyOnce)
{
    // What the catalogue does not know gets no tile, yet the mail can be claimed.
    const std::string gifts = R"({"gold": 5, "unknown": 1})";
    peer.push(
        pto::rpc_client_mail_list{.mails = {{.glbkey = "live", .reward = gifts, .time = 90},
                                            {.glbkey = "late", .reward = gifts},
                                            {.glbkey = "letter", .type = 2, .sender = {"Ann"}, .message = {0, "hi"}}}});
    // The mail added later comes first, so the rows are odd, live, late and letter. Its one item
    // is unknown, which leaves its row without a tile but still with a working claim button.
    peer.push(pto::rpc_client_mail_add{{.glbkey = "odd", .reward = R"({"box999": 2})", .time = 90}});
    choose("信箱");
    EXPECT_EQ(dynamic_cast<host::ListView&>(client.get("view_email_message/lvPnl/rootPanel#2/lvPnl")).getItemCount(),
              1);
    EXPECT_EQ(dynamic_cast<host::ListView&>(client.get("view_email_message/lvPnl/rootPanel#1/lvPnl")).getItemCount(),
              0);
    EXPECT_EQ(client.text("view_email_message/lvPnl/rootPanel#1/textbtnDesc"), "领取");
    client.tap("imgBtnReceicve#1");
    peer.takeRequests();
    EXPECT_EQ(client.text("view_email_message/lvPnl/rootPanel#4"), "Ann|hi");
    // Row 3 has expired and sends nothing. Row 2 is tapped twice, and the second tap must not
    // claim the mail again.
    for (const char* button : {"imgBtnReceicve#3", "imgBtnReceicve#2", "imgBtnReceicve#2"})
        client.tap(button);
    EXPECT_THAT(peer.takeRequests(), ElementsAre(R"(rpc_server_mail_pick_reward("live",0))"));

    client.tap("spbtnClose");
    choose("信箱");
    // A new opening sorts the rows afresh: the expired mail now stands before the two claimed
    // ones.
    EXPECT_EQ(client.text("textbtnDesc#1"), "已过期");
    EXPECT_EQ(client.text("textbtnDesc#2"), "已领取");
    EXPECT_EQ(client.text("textbtnDesc#3"), "已领取");
}

TEST_F(Menu, TheHugeMailsOfAServerAreRefusedAndNoOpeningLogsTheOthersAgain)
{
    // The capture has to exist before the pushes, because refusals and missing items are logged as
    // mails arrive, not as the mailbox opens.
    test::LogCapture log;
    for (int mail = 0; mail < 100; ++mail)
        peer.push(pto::rpc_client_mail_add{test::hugeMail(mail)});
    peer.push(pto::rpc_client_mail_add{{.glbkey = "small", .reward = R"({"gold": 5, "k1": 1, "k2": 1})", .time = 90}});
    const auto count = [&](std::string_view text) {
        return std::ranges::count_if(log.lines(),
                                     [&](const std::string& line) { return line.find(text) != std::string::npos; });
    };
    // Each huge mail arrives in a push of its own, which gives a hundred lines of one refusal
    // each.
    EXPECT_EQ(count("mails: 1 refused"), 100);
    // The items that the catalogue lacks are told of once, as the mail arrives.
    EXPECT_EQ(count("a mail's attachment holds 2 items that the catalogue lacks, the first k1"), 1);

    // Counted before the openings and compared after them, so that only a line added by an opening
    // would fail the test.
    const auto toldOfK2 = count("k2");
    for (int opening = 0; opening < 2; ++opening) {
        choose("信箱");
        EXPECT_EQ(client.count("view_email_message/lvPnl/rootPanel"), 1);
        EXPECT_EQ(dynamic_cast<host::ListView&>(client.get("view_email_message/lvPnl/rootPanel/lvPnl")).getItemCount(),
                  1);
        client.tap("spbtnClose");
    }
    EXPECT_EQ(count("k2"), toldOfK2);
}

TEST_F(Menu, AFullMailboxMakesItsRowsAFewAFrameInTheOrderOfTheStore)
{
    pto::rpc_client_mail_list full;
    for (std::size_t mail = 0; mail < EmailData::MAX_MAILS; ++mail)
        full.mails.push_back({.glbkey = std::to_string(mail),
                              .type = EmailData::TYPE_ORG,
                              .reward = R"({"gold": 5, "diamond": 1})",
                              .time = 90,
                              .sender = {T("寄件人%d", mail)}});
    peer.push(full);
    // The entry is tapped with no time to settle, so that the list is seen while its rows are
    // still being made. The pointer belongs to this opening and must be fetched again after a
    // close.
    const auto open = [&] {
        client.tap("spbtnMore");
        client.tap("view_menu/'信箱'", 0);
        return &dynamic_cast<host::ListView&>(client.get("view_email_message/lvPnl"));
    };

    // Closed before all rows are made, and opened again.
    host::ListView* list = open();
    EXPECT_THAT(list->getItemCount(), testing::AllOf(testing::Gt(0), testing::Lt(50)));
    client.run(test::Client::settleSeconds);
    // Even after the usual settling time the list is unfinished, so the close below happens in the
    // middle of the work, and the second opening has to start from the first row.
    EXPECT_LT(list->getItemCount(), EmailData::MAX_MAILS);
    client.tap("spbtnClose");
    EXPECT_EQ(BasePopLayer::getCurPopLayerNum(), 0);

    list = open();
    ASSERT_TRUE(client.waitUntil([&] { return list->getItemCount() == EmailData::MAX_MAILS; }));
    // Rows count from 1 and the mails from 0, so row 500 is mail 499. Title, request and claimed
    // mark all have to agree on it.
    EXPECT_EQ(client.text("view_email_message/lvPnl/rootPanel#500/textMessageTitle"), "寄件人499");
    client.tap("view_email_message/lvPnl/rootPanel#500/imgBtnReceicve");
    EXPECT_THAT(peer.takeRequests(), ElementsAre(R"(rpc_server_mail_pick_reward("499",0))"));
    EXPECT_EQ(client.text("view_email_message/lvPnl/rootPanel#500/textbtnDesc"), "已领取");
}

TEST_F(Menu, ASliderNeverQuiteSilencesItsVolume)
{
    choose("设置");
    const host::Vec2 middle = test::Client::centerOf(client.get("sliderEffect"));
    // Dragging to the left edge of the screen goes well past the slider's start, which holds it at
    // 0 percent. The volume stops at 0.01 instead, and the music's volume is not touched.
    client.drag(middle, {0, middle.y});
    EXPECT_EQ(dynamic_cast<host::Slider&>(client.get("sliderEffect")).getPercent(), 0);
    EXPECT_DOUBLE_EQ(host::Platform::getInstance().audio().getEffectsVolume(), 0.01);
    EXPECT_DOUBLE_EQ(host::Platform::getInstance().audio().getMusicVolume(), 1);
}

TEST_F(Menu, TheProfileFollowsPushesAndRefusesABadRename)
{
    client.tap("spPlayerInfoBg");
    pto::UserProp profile = test::FakeServer::defaultProfile();
    profile.win = 1;
    profile.lose = 2;
    profile.diamond = 99;
    peer.push(pto::rpc_client_user_prop{profile});
    // One win in three battles is 33.33 percent. The pop-up is already open, so it has to take the
    // push up by itself.
    EXPECT_EQ(client.text("textnumRateNum"), "33.33%");

    peer.takeRequests();
    client.tap("imgbtnChangeName");
    // The text is copied before OK closes the message, so that the next refusal starts without
    // one.
    const auto refusal = [&] {
        client.tap("imgbtnBuy");
        std::string text = client.text("textMessage");
        client.tap("imgbtnOK");
        return text;
    };
    EXPECT_EQ(refusal(), "钻石不足!");
    // The first refusal came with 99 diamonds. After this call the same tap gets as far as the
    // empty name, so a positive amount has to raise the balance here, and the diamonds are checked
    // before the name.
    gUser().subDiamond(1);
    EXPECT_EQ(refusal(), "名字不能为空!");
    EXPECT_THAT(peer.takeRequests(), IsEmpty());
}

/// Every label shown keeps its text within its own box, and no box is wider than the screen.
void expectTextsInTheirBoxes(host::Node& popUp)
{
    // Visits the nodes below the pop-up, so labels inside list rows are measured too.
    gUITool::doFuncVisit(popUp, [](host::Node& node) {
        const auto* label = dynamic_cast<host::Label*>(&node);
        if (!label || label->getString().empty())
            return;
        // Text and box are both taken before scaling, with one unit to spare for rounding. Only
        // the comparison with the screen's 1080 applies the scale, and that is the label's own,
        // not its parents'.
        const host::Size box = label->getContentSize();
        const host::Size text = label->getTextSize();
        EXPECT_LE(text.width, box.width + 1) << label->getName();
        EXPECT_LE(text.height, box.height + 1) << label->getName();
        EXPECT_LE(box.width * label->getScale(), 1080) << label->getName();
    });
}

TEST_F(Menu, BadPushesLeaveEveryPopUpUsableWithItsTextInItsBox)
{
    // Three troubles in one text: bytes that cannot occur in UTF-8, a three-byte character cut off
    // after two bytes, and 1500 valid characters that are far too long for any box.
    const std::string wild = std::string(300, '\xff') + "名\xe5\x90" + [] {
        std::string text;
        for (int index = 0; index < 300; ++index)
            text += "很长的名字";
        return text;
    }();
    // A player of wild texts, and one of unknown moru whose every list the stores refuse.
    const pto::PlayerSummary stranger = player(5, wild, -5);
    pto::PlayerSummary intruder = player(6, "x");
    intruder.balls = {{999, 3}, {-1, 0}, {1, 99999}, {1, 1}, {2, 1}, {3, 1}, {4, 1}};
    std::string manyGifts = "{";
    // The loop adds two items fewer than the limit and the line after it adds the last two, so the
    // attachment is exactly full. The gold still fits into 32 bits.
    for (std::size_t index = 2; index < EmailData::MAX_ATTACHMENTS; ++index)
        manyGifts += T("\"box%d\": %d, ", 200 + index, index);
    manyGifts += R"("QX9999": 5, "gold": 2000000000})";

    // Sends every kind of answer whichever pop-up is open, so each must also bear those meant for
    // others. Ranks, player counts and results are out of the ordinary, with no players at all or
    // three of them. The intruder's answers come last, and being refused they must not replace the
    // stranger's.
    const auto pushAll = [&] {
        peer.push(pto::rpc_client_rank_list{.rows = {{stranger, -3}, {{}, 100000}}});
        peer.push(pto::rpc_client_rank_list_round{
            .rows = {{{}, 3, 1}, {{stranger}, -1, 2}, {{stranger, stranger, stranger}, 99999, 3}}});
        peer.push(pto::rpc_client_battle_report_list{
            .reports = {
                {{}, 1, 1, 1}, {{stranger}, 5, 7, -1}, {{player(gUser().getUid(), wild), stranger}, 0, 2, 99999}}});
        peer.push(pto::rpc_client_rank_list{.rows = {{intruder, 1}}});
        peer.push(pto::rpc_client_rank_list_round{.rows = {{{intruder}, 1, 1}}});
        peer.push(pto::rpc_client_battle_report_list{.reports = {{{intruder}, 1, 1, 1}}});
    };
    test::LogCapture log;
    // Each mail is broken in its own way, such as a reward that is no JSON or is a list instead of
    // an object, yet all five are kept. They arrive before the loop, so the mailbox has rows to
    // show.
    peer.push(pto::rpc_client_mail_list{
        .mails = {
            {.glbkey = wild, .type = 99, .reward = "not json", .time = -5, .sender = {wild}, .message = {0, wild}},
            {.glbkey = "many", .reward = manyGifts, .time = 2000000000, .message = {1, "[99999]"}},
            {.glbkey = "template",
             .type = 4,
             .reward = "[1, 2]",
             .message = {1, R"([341, "T(", [], {"a": 1}, 5, 6, 7])"}},
            {.glbkey = "bare", .message = {1, "[341]"}},
            {.glbkey = "odd", .message = {7, wild}},
        }});
    // Without these two pushes the notice entries would only show their message and open no pop-up
    // to measure.
    peer.push(pto::rpc_client_gonggao_board{{{wild, wild, wild}, {}}});
    peer.push(pto::rpc_client_common_ads{{{42}}});
    EXPECT_EQ(email_data().getEmailListData().size(), 5);

    for (const char* entry : {"公告", "更新说明", "对战排位", "协同战排位", "战斗记录", "信箱", "设置"}) {
        SCOPED_TRACE(entry);
        choose(entry);
        pushAll();
        client.run(1);
        // The intruder is named x, so a row with that text would mean that a refused answer had
        // been shown.
        EXPECT_FALSE(client.has("lvPnl/'x'"));
        // The last child of the pop layer is the pop-up opened last, the one on top.
        host::Node* popUp = BaseScene::curRunningScene()->getPopLayer().getChildren().back().get();
        expectTextsInTheirBoxes(*popUp);
        // Closing must still work after all this, and leave nothing open for the next entry.
        client.tap("spbtnClose");
        EXPECT_EQ(BasePopLayer::getCurPopLayerNum(), 0);
    }
    EXPECT_TRUE(log.contains("msgId not exists"));
    EXPECT_TRUE(log.contains("is out of range, function name=rpc_client_rank_list"));

    // An empty answer empties the list.
    choose("对战排位");
    // The list is filled first; otherwise the count of 0 below would prove nothing.
    pushAll();
    peer.push(pto::rpc_client_rank_list{});
    EXPECT_EQ(client.count("view_battle_pvp_rank/textRank"), 0);
}

} // namespace
} // namespace moru
