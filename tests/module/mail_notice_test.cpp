/*
 * Checks how the mailbox and the notice queue store what the server sends and what they show of
 * it. Mail messages pass through bounds, sorting and text expansion before they land in
 * email_data(), so the tests read the stored result. Notices wait in notice_data() until the event
 * of entering the main scene shows the next one. Both rest on the session's state: the clock, the
 * stored key values and the login decide what is shown, so a test sets these first.
 */
#include "module/pto_data/email_data.h"
#include "module/pto_data/notice_data.h"
#include "module/session_test.h"

#include <ctime>

namespace moru::test {
namespace {

using namespace pto;
using Mailbox = SessionTest;

/// The key of each stored mail, in the store's order.
std::vector<std::string> mailKeys()
{
    std::vector<std::string> keys;
    for (const StoredMail& mail : email_data().getEmailListData())
        keys.push_back(mail.record.glbkey);
    return keys;
}

// Adds the two inputs that notices depend on besides messages: the entry into the main scene and
// the date.
struct Notices : SessionTest {
    static void enterMainScene() { gEventMgr.trigEvent(gEventConst::EV_ENTER_MAIN_SCENE); }

    void setDate(int month, int day)
    {
        // The month counts from 0 and the year from 1900, so 125 is 2025. Noon keeps the date the
        // same even if daylight saving shifts the local time by an hour. mktime() gives seconds,
        // and the device clock takes milliseconds.
        std::tm noon{.tm_hour = 12, .tm_mday = day, .tm_mon = month - 1, .tm_year = 125};
        device.nowMs = std::mktime(&noon) * 1000;
    }
};

TEST_F(Mailbox, ListsUntakenMailsFirstAndNewOnesAtTheFront)
{
    // The list becomes b, c, a, because the taken mail moves behind the others, which keep their
    // order. The added mail then goes to the front.
    peer.push(rpc_client_mail_list{{{.glbkey = "a", .isPicked = 1}, {.glbkey = "b"}, {.glbkey = "c"}}});
    peer.push(rpc_client_mail_add{{.glbkey = "d"}});
    EXPECT_THAT(mailKeys(), ElementsAre("d", "b", "c", "a"));

    // A mail that is taken moves to the front of the taken ones, so "d" ends up between "c" and
    // "a". Deleting an unknown key changes nothing.
    email_data().markPicked("d");
    peer.push(rpc_client_mail_del{"b"});
    peer.push(rpc_client_mail_del{"unknown"});
    EXPECT_THAT(mailKeys(), ElementsAre("c", "d", "a"));
}

TEST_F(Mailbox, AFullMailboxDropsTheLastTakenMailsFirst)
{
    // One taken mail and 500 others exceed the limit by one. The taken mail comes first in the
    // message, and it is dropped because sorting has moved it to the end before the list is cut.
    std::vector<Mail> mails{{.glbkey = "taken", .isPicked = 1}};
    for (std::size_t mail = 1; mail <= EmailData::MAX_MAILS; ++mail)
        mails.push_back({.glbkey = std::to_string(mail)});
    peer.push(rpc_client_mail_list{mails});
    EXPECT_TRUE(logged("mails: 1 dropped, beyond the limit of 500"));
    EXPECT_EQ(mailKeys().back(), "500");

    // With no taken mail left, each new one pushes out the last of the list: 500, 499 and 498 go,
    // and 497 remains at the end.
    for (int mail = 0; mail < 3; ++mail)
        peer.push(rpc_client_mail_add{{.glbkey = "new" + std::to_string(mail)}});
    const auto kept = mailKeys();
    ASSERT_EQ(kept.size(), EmailData::MAX_MAILS);
    EXPECT_EQ(kept.front(), "new2");
    EXPECT_EQ(kept.back(), "497");
}

TEST_F(Mailbox, ATemplateReferenceShowsSomethingHarmlessWhateverItHolds)
{
    const std::string days = *loadCfg<cfg_message_id>().at(61).message;
    const std::string won = *loadCfg<cfg_message_id>().at(133).message;
    // A reference is an array of a message id and its arguments. Other text is shown as it is, and
    // an id without arguments gives the template unfilled. Surplus arguments are ignored, "%n" is
    // inserted as plain text, and null counts as empty. Of several T(...) parts the last one
    // supplies the argument, while an unclosed one stays as written.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"plain %s", "plain %s"},
        {"[]", "[]"},
        {R"({"id":61})", R"({"id":61})"},
        {"[61]", days},
        {"[61,3]", T(days, 3)},
        {R"([61,"%n",4,5])", T(days, "%n")},
        {R"x([133,"xxT(a)yyT(b)zz"])x", T(won, "b")},
        {R"x([133,"T(open"])x", T(won, "T(open")},
        {"[133,null]", T(won, "")},
        {"[115,1]", "invalid msgId"},
        {R"(["61"])", "invalid msgId"},
        {"[99999]", "invalid msgId"},
    };
    for (const auto& [text, shown] : cases)
        EXPECT_EQ(EmailData::unpackFMTMsgId(text), shown) << text;
    EXPECT_TRUE(logged("msgId not exists. id:99999"));
}

TEST_F(Mailbox, AMailIsReadAsItArrivesAndAMalformedAttachmentCountsAsNone)
{
    struct Case {
        std::string reward;
        ItemList attachments;
        bool hasAttachment;
    };
    // An attachment counts as present if the reward is an object of usable amounts, even if no
    // item of it can be shown. One bad amount, such as a text or 1e30, makes the whole reward
    // count as none. The raw reward is stored unchanged in either case.
    const Case cases[] = {
        {R"({"gold":100,"QX0003":2})", {{"QX0003", 2}, {"gold", 100}}, true},
        // The row shows no tile for what the catalogue lacks, yet the mail can be claimed.
        {R"({"unknown":1,"gold":5,"box999":2})", {{"gold", 5}}, true},
        {R"({"box999":2})", {}, true},
        // Honour has no row, and a picture of its own.
        {R"({"honor":3})", {{"honor", 3}}, true},
        {"", {}, false},
        {"{}", {}, false},
        {"gold", {}, false},
        {"[1]", {}, false},
        {R"({"gold":"many"})", {}, false},
        {R"({"gold":1e30})", {}, false},
    };
    for (const Case& mail : cases) {
        peer.push(rpc_client_mail_add{{.reward = mail.reward}});
        // The new mail is at the front, and the reference is used up before the next push changes
        // the list.
        const StoredMail& stored = email_data().getEmailListData().front();
        EXPECT_EQ(stored.record.reward, mail.reward);
        EXPECT_EQ(stored.attachments, mail.attachments) << mail.reward;
        EXPECT_EQ(stored.hasAttachment, mail.hasAttachment) << mail.reward;
    }
    EXPECT_TRUE(logged("a mail's attachment holds 2 items that the catalogue lacks, the first box999"));
    EXPECT_TRUE(logged("a mail's reward must be a JSON object from item key to amount"));

    // The same kind of text is read in two ways, depending on the number in front of it: with 0 it
    // is literal, so "[61]" stays, and with 1 it is a template reference. The error is logged on
    // arrival, before the text is asked for.
    peer.push(rpc_client_mail_list{{{.glbkey = "plain", .message = {0, "[61]"}}, {.message = {1, "[99999]"}}}});
    EXPECT_TRUE(logged("msgId not exists. id:99999"));
    EXPECT_THAT(each(email_data().getEmailListData(), &StoredMail::text), ElementsAre("[61]", "invalid msgId"));
}

TEST_F(Mailbox, AKeyThatTheCatalogueLacksWritesNoLineOfItsOwnIntoTheLog)
{
    // The key, once the reward's JSON is read, is "\n[VEK_ERROR]:\tFORGED line from a mail key\x1b[31m".
    const std::string reward = R"({"\n[VEK_ERROR]:\tFORGED line from a mail key\u001b[31m":1})";
    peer.push(rpc_client_mail_add{{.glbkey = "forged\x1b", .reward = reward}});
    // The store keeps the key with its raw escape character, so later messages can still name the
    // mail; just the log gets an escaped form.
    ASSERT_THAT(mailKeys(), ElementsAre("forged\x1b"));

    EXPECT_TRUE(logged("the catalogue lacks, the first \\n[VEK_ERROR]:\\tFORGED line from a mail key\\x1b[31m"));
    // The trace of the push keeps the escapes of its own, which leave no control character to write out.
    EXPECT_TRUE(logged(R"(rpc_client_mail_add({"glbkey":"forged\u001b")"));
    // A raw newline would let a key start a log line of its own, so the captured lines are
    // searched for control characters and not just for the expected text.
    for (const std::string& line : lines())
        EXPECT_EQ(line.find_first_of("\n\r\x1b"), std::string::npos) << line;
}

TEST_F(Mailbox, AMailBeyondItsBoundsIsRefusedAndTheOthersKept)
{
    constexpr std::size_t bound = EmailData::MAX_MAIL_BYTES;
    const auto text = [](std::size_t bytes) { return std::string(bytes, 'x'); };
    // A reward of that many items, padded to that many bytes.
    const auto reward = [](std::size_t items, std::size_t bytes = 0) {
        // The padding leaves one byte for the closing brace. For one item and 10 bytes, the 6
        // bytes of {"0":1 grow to 9 with spaces, and the brace makes 10. With bytes at 0 the size
        // stays as it is.
        std::string object = "{";
        for (std::size_t item = 0; item < items; ++item)
            object += (item == 0 ? "\"" : ",\"") + std::to_string(item) + "\":1";
        object.resize(std::max(object.size() + 1, bytes) - 1, ' ');
        return object + "}";
    };
    // The limits are inclusive, and the byte limit applies to the sum of the text fields: two
    // halves just fit, and a single further character is too much. The number of attachments is
    // limited separately, at 20.
    const std::pair<Mail, bool> cases[] = {
        {{.glbkey = text(bound)}, true},
        {{.glbkey = text(bound + 1)}, false},
        {{.reward = reward(1, bound)}, true},
        {{.reward = reward(1, bound + 1)}, false},
        {{.sender = {text(bound + 1)}}, false},
        {{.message = {0, text(bound + 1)}}, false},
        {{.message = {1, text(bound + 1)}}, false},
        {{.glbkey = text(bound / 2), .sender = {text(bound / 2)}}, true},
        {{.glbkey = text(bound / 2), .sender = {text(bound / 2)}, .message = {0, "x"}}, false},
        {{.reward = reward(EmailData::MAX_ATTACHMENTS)}, true},
        {{.reward = reward(EmailData::MAX_ATTACHMENTS + 1)}, false},
    };
    std::vector<Mail> list;
    for (const auto& [mail, isKept] : cases) {
        // A capture for each case, so that a refusal logged for an earlier mail does not count for
        // this one. The empty list before the mail clears the store for the same reason.
        LogCapture log;
        peer.push(rpc_client_mail_list{});
        peer.push(rpc_client_mail_add{mail});
        EXPECT_EQ(email_data().getEmailListData().size(), isKept ? 1 : 0) << mail.glbkey.size() << ' ' << mail.reward;
        EXPECT_EQ(log.contains("mails: 1 refused, larger than 16384 bytes or with more than 20 attachments"), !isKept);
        list.push_back(mail);
    }

    // In a list, one line tells how many, and the others keep their order.
    peer.push(rpc_client_mail_list{list});
    EXPECT_TRUE(logged("mails: 7 refused"));
    EXPECT_EQ(email_data().getEmailListData().size(), 4);
    EXPECT_EQ(email_data().getEmailListData().back().record.reward, reward(EmailData::MAX_ATTACHMENTS));
}

TEST_F(Notices, EachEntryIntoTheMainSceneShowsOne)
{
    EXPECT_EQ(notice_data().getNoticeType(), std::nullopt);
    peer.push(rpc_client_common_ads{{{1}, {2}}});
    peer.push(rpc_client_gonggao_board{{{"a", "", "1.1"}, {"b", "", "1.2"}}});
    // The type is that of the last advert, which the update notes queued behind it do not change.
    EXPECT_EQ(notice_data().getNoticeType(), 2);

    enterMainScene();
    EXPECT_THAT(ui.notices, ElementsAre("advert 1"));
    // Two entries show what is left, the second advert and the update notes, which form one notice
    // although there are two of them. The third entry finds the queue empty, and by then the
    // listener has been removed.
    for (int entry = 0; entry < 3; ++entry)
        enterMainScene();
    EXPECT_THAT(ui.notices, ElementsAre("advert 1", "advert 2", "update notes"));
    EXPECT_FALSE(gEventMgr.hasRegEvent(gEventConst::EV_ENTER_MAIN_SCENE));
}

TEST_F(Notices, ALoginAfterReenteringTheGameStartsTheQueueAfresh)
{
    peer.push(rpc_client_common_ads{{{1}, {2}}});
    peer.push(rpc_client_gonggao_board{{{"a", "", "1.1"}}});
    enterMainScene();

    // As after a lost connection: the game is re-entered, and the new login brings the same notices again.
    gEventMgr.trigEvent(gEventConst::EV_REENTER_GAME);
    peer.logIn();
    peer.push(rpc_client_common_ads{{{1}, {2}}});
    peer.push(rpc_client_gonggao_board{{{"a", "", "1.1"}}});
    // The second advert and the update notes left from before the loss must not be shown in
    // addition. The three new notices use up three entries, and the fourth shows nothing.
    for (int entry = 0; entry < 4; ++entry)
        enterMainScene();
    EXPECT_THAT(ui.notices, ElementsAre("advert 1", "advert 1", "advert 2", "update notes"));

    // An account that gets no adverts is not shown those of the one before.
    gEventMgr.trigEvent(gEventConst::EV_REENTER_GAME);
    peer.logIn();
    EXPECT_EQ(notice_data().getNoticeType(), std::nullopt);
    EXPECT_THAT(notice_data().getVerDescList(), IsEmpty());
}

TEST_F(Notices, TheQueueAndTheBoardAreBounded)
{
    std::vector<Advert> ads(pto::MAX_ARRAY_COUNT, Advert{1});
    // Marks the last advert that still fits into the queue. The type reported below, and the last
    // notice shown at the end, prove that the first 100 of the 10000 adverts were kept.
    ads[NoticeData::MAX_QUEUED - 1].type = 2;
    peer.push(rpc_client_common_ads{ads});
    EXPECT_TRUE(logged("adverts: 9900 dropped, beyond the limit of 100"));
    EXPECT_EQ(notice_data().getNoticeType(), 2);

    // The queue is full, and stays so over further lists.
    peer.push(rpc_client_common_ads{{{3}}});
    peer.push(rpc_client_gonggao_board{std::vector<BoardNote>(NoticeData::MAX_BOARD_NOTES + 1, {"a", "", "1.1"})});
    EXPECT_TRUE(logged("queued notices: 1 dropped, beyond the limit of 100"));
    EXPECT_TRUE(logged("board notes: 1 dropped, beyond the limit of 100"));
    EXPECT_EQ(notice_data().getVerDescList().size(), NoticeData::MAX_BOARD_NOTES);
    // Runs one entry more than the queue can hold. The count stays at 100 and ends with an advert,
    // so the update notes found no place in the full queue.
    for (std::size_t entry = 0; entry <= NoticeData::MAX_QUEUED; ++entry)
        enterMainScene();
    EXPECT_EQ(ui.notices.size(), NoticeData::MAX_QUEUED);
    EXPECT_EQ(ui.notices.back(), "advert 2");
}

TEST_F(Notices, TheTickedBoxSkipsAdvertsButNotUnseenUpdateNotes)
{
    // The stored version marks 1.1 as already seen, and a note with an empty version does not
    // count as new. The board therefore adds nothing to the queue, and the ticked box skips both
    // adverts.
    platform.keyValues().setString("call_board_version", "1.1");
    notice_data().setNoShowTicked(1, true);
    peer.push(rpc_client_gonggao_board{{{"a", "", "1.1"}, {"b", "", ""}}});
    peer.push(rpc_client_common_ads{{{1}, {2}}});
    enterMainScene();
    EXPECT_THAT(ui.notices, IsEmpty());

    peer.push(rpc_client_common_ads{{{2}}});
    peer.push(rpc_client_gonggao_board{{{"c", "", "1.2"}}});
    // A single entry passes over the skipped advert and shows the update notes behind it, because
    // 1.2 is not the version seen last.
    enterMainScene();
    EXPECT_THAT(ui.notices, ElementsAre("update notes"));
}

TEST_F(Notices, ATickedTypeReturnsOnlyAfterAWeekOfTheSameMonth)
{
    setDate(3, 3);
    notice_data().setNoShowTicked(1, true);
    // The day is stored as year, month and day, under a key made of the notice type and the uid,
    // so accounts on one device do not share it.
    EXPECT_EQ(platform.keyValues().getString("ads_1_1001"), "250303");
    EXPECT_TRUE(platform.keyValues().getBool("ads_notice_checkbox_1001"));
    // From the 3rd to the 10th are 7 days, which is not yet enough; the 8 days to the 11th are.
    // The 20th of April lies further away but in another month, so the notice stays hidden.
    for (const auto& [month, day, isShown] : {std::tuple{3, 10, false}, {3, 11, true}, {4, 20, false}}) {
        setDate(month, day);
        EXPECT_EQ(notice_data().isShowNoticeType(1), isShown) << month << '/' << day;
    }

    // Skipping a type that may not be shown ticks the box again.
    notice_data().setNoShowTicked(2, false);
    // The date is still the 20th of April, so the advert of type 1 stays hidden. Passing over it
    // ticks the box that was just cleared, and the advert of type 2 behind it is not shown either.
    peer.push(rpc_client_common_ads{{{1}, {2}}});
    enterMainScene();
    EXPECT_THAT(ui.notices, IsEmpty());
    EXPECT_TRUE(notice_data().isNoShowTicked());
}

} // namespace
} // namespace moru::test
