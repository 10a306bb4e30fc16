/*
 * Builds a player's starting state in memory, replaces its daily part when a new day starts, and
 * answers the requests about the account. Handlers change the Player first and then push the
 * changed parts to the client. The console's commands go through the same grant and startNewDay
 * functions as ordinary play, so they leave the player in a state that the other handlers can work
 * with.
 */
#include "devserver/game/account.h"

#include "data/cfg_item.h"
#include "devserver/game/inventory.h"
#include "devserver/game/missions.h"
#include "devserver/game/rankings.h"
#include "devserver/game/shop.h"
#include "module/pto_data/email_data.h"

#include <sstream>

namespace moru::devserver {
namespace {

using namespace std::chrono_literals;

constexpr int RENAME_DIAMONDS = 100;
constexpr int CLEAR_WIN_RATE_DIAMONDS = 50;
/// Boxes are opened one by one.
constexpr int MAX_GIFT = 100'000;

// The day's end counts from the moment of drawing, not from a calendar midnight, so
// options.daySeconds alone sets how long a day lasts.
Day drawDay(Environment& environment)
{
    return {.endsAt = environment.now + std::chrono::seconds(environment.options.daySeconds),
            .missions = drawMissions(environment.dice),
            .specials = drawSpecials(environment.dice),
            .bundle = drawBundle(environment.dice)};
}

/// Some can be upgraded and some cannot; 20 types are left to collect.
std::map<int, pto::Card> startingCards()
{
    constexpr pto::Card CARDS[] = {{1, 5, 64}, {2, 5, 31}, {3, 4, 26}, {4, 4, 12}, {5, 4, 20}, {6, 5, 8},
                                   {7, 3, 14}, {8, 2, 3},  {9, 3, 5},  {10, 4, 6}, {11, 5, 7}, {12, 3, 1},
                                   {13, 4, 2}, {14, 3, 5}, {15, 5, 4}, {17, 5, 3}, {19, 6, 1}, {20, 5, 0},
                                   {22, 6, 5}, {24, 5, 1}, {27, 7, 2}, {31, 7, 0}, {32, 7, 1}, {36, 7, 0}};
    std::map<int, pto::Card> cards;
    for (const pto::Card& card : CARDS)
        cards[card.qxType] = card;
    return cards;
}

// The letters cover the cases that the mail handler tells apart: some can be picked, "about" has
// no attachment, "taken" is picked already, and "expired" ends at now, which is refused because
// the handler wants an expiry later than the current time.
std::vector<Letter> startingLetters(Time now)
{
    constexpr int SYSTEM = EmailData::TYPE_SYS;
    constexpr int ALLIANCE = EmailData::TYPE_ORG;
    constexpr int AWARD = EmailData::TYPE_AWARD;
    // A PLAIN message is followed by its text as it is to be read, a TEMPLATE message by a
    // bracketed list such as "[341, 720]".
    constexpr int PLAIN = 0;
    constexpr int TEMPLATE = 1;
    return {
        {.mail = {.glbkey = "welcome", .type = SYSTEM, .message = {TEMPLATE, "[21]"}},
         .attachment = {{item_key::DIAMOND, 200}, {item_key::GOLD, 5000}},
         .expiresAt = now + 30 * 24h},
        {.mail = {.glbkey = "season", .type = AWARD, .message = {TEMPLATE, "[341, 720]"}},
         .attachment = {{"box202", 1}},
         .expiresAt = now + 3 * 24h},
        {.mail = {.glbkey = "gift",
                  .type = ALLIANCE,
                  .sender = {"星光骑士"},
                  .message = {TEMPLATE, R"j([348, "T(星光骑士)"])j"}},
         .attachment = {{"QX0016", 4}},
         .expiresAt = now + 5h},
        {.mail = {.glbkey = "about",
                  .type = SYSTEM,
                  .message = {PLAIN, "这里是本地练习服务器，关闭之后不会保留任何进度。"}},
         .expiresAt = now + 30 * 24h},
        {.mail = {.glbkey = "taken", .type = SYSTEM, .isPicked = 1, .message = {TEMPLATE, "[61, 3]"}},
         .attachment = {{item_key::GOLD, 800}},
         .expiresAt = now + 2 * 24h},
        {.mail = {.glbkey = "expired", .type = AWARD, .message = {TEMPLATE, "[11]"}},
         .attachment = {{item_key::DIAMOND, 30}},
         .expiresAt = now},
    };
}

void pushUpdateNotes(const Player& player)
{
    player.send(pto::rpc_client_gonggao_board{{
        {.title = "竞技场开放",
         .content = "· 购买入场券，现场挑选五个摩露，在三次失败之前尽量多赢几场。\n"
                    "· 新增好友房间：把房间号告诉朋友，就能一起对战或协同作战。\n"
                    "· 没有对手时，陪练会在几秒之后加入。",
         .version = "1.0.0"},
        {.title = "欢迎来到摩露的世界",
         .content = "· 消耗SP召唤摩露，把两个种类和星级都相同的摩露拖到一起即可合成。\n"
                    "· 每回合结束时首领登场，别让怪物走到路的尽头。",
         .version = "0.9.0"},
    }});
}

// Gives a pointer into the profile itself, so that writing through it changes the player, or null
// for a key that the console may not set. It must not be kept longer than the profile.
int* settable(Profile& profile, std::string_view key)
{
    const std::map<std::string_view, int*> values{{item_key::GOLD, &profile.gold},
                                                  {item_key::DIAMOND, &profile.diamond},
                                                  {item_key::HONOR, &profile.honor},
                                                  {"exp", &profile.exp}};
    return values.contains(key) ? values.at(key) : nullptr;
}

} // namespace

Player makePlayer(Environment& environment, int uid, const std::string& account)
{
    Player player{.environment = environment,
                  .account = account,
                  .profile = {.uid = uid,
                              .name = account,
                              .exp = 860,
                              .honor = 640,
                              .maxHonor = 720,
                              .gold = 24'000,
                              .diamond = 3000,
                              .win = 23,
                              .lose = 14,
                              .maxRound = 18},
                  .cards = startingCards(),
                  .decks = {{{1, 2, 3, 4, 5}}, {{2, 3, 6, 7, 15}}, {{1, 6, 22, 27, 36}}},
                  .skins = {1},
                  .honorTrack = {.freeTaken = {1}},
                  .cooperation = {.cards = 46},
                  .day = drawDay(environment),
                  .letters = startingLetters(environment.now)};
    // Replaces the missions that drawDay has just drawn, so that the first day starts with a fixed
    // mix of progress. Specials and bundle stay as drawn, and later days use drawn missions too.
    player.day.missions = {{"mr10001", 3},  {"mr10004", 2}, {"mr10007", 0},
                           {"mr10012", 12}, {"mr10017", 0}, {"mr10019", 1, true}};
    // Comes last because the reports are made from the player's summary, which needs the profile
    // to be filled in.
    player.reports = inventReports(player.summary());
    return player;
}

void startNewDay(Player& player)
{
    // Replaces missions, specials, bundle and end time in one go; whatever was unclaimed in the
    // old day is gone. The pushes below must follow, or the client would be sent the old day.
    player.day = drawDay(player.environment);
    // Only the plays start again; the co-operative cards collected so far are kept.
    player.cooperation.playsUsed = 0;
    player.pushMissions();
    player.pushDailyBoxes();
    player.pushSpecials();
    player.pushBundle();
    player.pushCooperation();
}

void pushNotices(const Player& player)
{
    player.send(pto::rpc_client_common_ads{{{.type = 1}}});
    pushUpdateNotes(player);
}

void handle(Player& player, const pto::rpc_server_user_modifyname& request)
{
    // The length is counted in bytes, not characters: 48 bytes hold 16 Chinese characters of three
    // bytes each in UTF-8. The diamonds are checked here as well, so that a player with 99 gets
    // the answer 0 and pay is never reached, while 100 are just enough.
    const bool isAccepted = !request.name.empty() && request.name.size() <= MAX_NAME_BYTES &&
                            request.name != player.profile.name && player.profile.diamond >= RENAME_DIAMONDS;
    if (isAccepted) {
        pay(player, {{item_key::DIAMOND, RENAME_DIAMONDS}});
        player.profile.name = request.name;
    }
    // A refused name is answered too, with 0, and leaves name and diamonds as they were.
    player.send(pto::rpc_client_user_setname{isAccepted ? 1 : 0});
}

void handle(Player& player, const pto::rpc_server_user_clear_win_rate& /*request*/)
{
    // Paying comes before the reset, so that if pay throws, the wins and losses are still there.
    pay(player, {{item_key::DIAMOND, CLEAR_WIN_RATE_DIAMONDS}});
    player.profile.win = 0;
    player.profile.lose = 0;
    player.pushProfile();
}

void handle(Player& player, const pto::rpc_server_gonggao_board& /*request*/)
{
    pushUpdateNotes(player);
}

void handle(Player& player, const pto::rpc_server_battle_report_list& /*request*/)
{
    player.send(pto::rpc_client_battle_report_list{.reports = player.reports});
}

void handle(Player& player, const pto::rpc_server_execute& request)
{
    std::istringstream words(request.command);
    std::string verb;
    std::string key;
    int amount = 0;
    // The amount must be read in full and not be negative; a missing, non-numeric or overflowing
    // number fails the extraction. "newday" has no further words and so leaves this false, but the
    // verb has been read by then, which is all that command needs.
    const bool hasAmount = (words >> verb >> key >> amount) && amount >= 0;
    int* value = settable(player.profile, key);

    if (verb == "newday") {
        startNewDay(player);
    } else if (verb == "set" && hasAmount && value) {
        *value = std::min(amount, MAX_AMOUNT);
        // Keeps maxHonor from falling below honor: with 640 and a maximum of 720, setting 900
        // raises both to 900, while setting 100 leaves the maximum at 720.
        player.profile.maxHonor = std::max(player.profile.maxHonor, player.profile.honor);
        player.pushProfile();
    } else if (verb == "give" && hasAmount && loadCfg<cfg_reward_id_key>().findKey(key)) {
        // The key must be a known reward, and the amount is cut rather than refused: asking for
        // 250000 grants 100000.
        grant(player, {{key, std::min(amount, MAX_GIFT)}});
    } else {
        // Reached by an unknown verb, an unknown key or a bad amount alike, so the text lists the
        // whole syntax.
        throw Refusal("set gold|diamond|honor|exp N; give KEY N; newday");
    }
}

} // namespace moru::devserver
