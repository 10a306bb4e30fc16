/// The messages from the game server to the client, except those about matches (pto_battle.h).
/// An argument of type Value is ignored or only passed on, so any type is accepted; its default gives its type in the
/// built-in schema.
#pragma once

#include "module/network/pto_records.h"
#include "module/network/value.h"

namespace moru::pto {

/// A long text, which only a server sends.
struct Buffer {
    // Wrapped in a type of its own, so that a template can tell it from an ordinary std::string.
    // It has neither fields nor a NAME: it is a value, not a record.
    std::string text;
};

// Both arguments have plain types, so values that do not fit them end in a ProtocolError before
// the handler runs.
struct rpc_client_version_return {
    static constexpr auto NAME = "rpc_client_version_return";
    int code = 0;
    std::string text;
    void args(auto&& visit) { visit(code, text); }
};

// Carries a schema as text. A record field that this schema lacks keeps its default from
// pto_records.h.
struct rpc_client_update_pto_str {
    static constexpr auto NAME = "rpc_client_update_pto_str";
    Buffer schema;
    void args(auto&& visit) { visit(schema); }
};

struct rpc_client_req_ls_return {
    static constexpr auto NAME = "rpc_client_req_ls_return";
    Value first = 0;
    Value second = "";
    void args(auto&& visit) { visit(first, second); }
};

struct rpc_client_close_reason {
    static constexpr auto NAME = "rpc_client_close_reason";
    Value reason = 0;
    Value message = "";
    void args(auto&& visit) { visit(reason, message); }
};

// The token is a Value, so the handler gets whatever type was sent; code that needs a text must
// check for one.
struct rpc_client_login_internal_token {
    static constexpr auto NAME = "rpc_client_login_internal_token";
    Value token = "";
    void args(auto&& visit) { visit(token); }
};

// Without args the message has no arguments, and its arrival is all that it tells. The same holds
// for rpc_client_latency, rpc_client_enter_scene and rpc_client_pay_clear.
struct rpc_client_user_login_finish {
    static constexpr auto NAME = "rpc_client_user_login_finish";
};

struct rpc_client_ping_response {
    static constexpr auto NAME = "rpc_client_ping_response";
    Value value = 0;
    void args(auto&& visit) { visit(value); }
};

struct rpc_client_latency {
    static constexpr auto NAME = "rpc_client_latency";
};

// The optional balances inside may be absent, so a handler must test them before use.
struct rpc_client_user_prop {
    static constexpr auto NAME = "rpc_client_user_prop";
    UserProp prop;
    void args(auto&& visit) { visit(prop); }
};

struct rpc_client_user_prop_update {
    static constexpr auto NAME = "rpc_client_user_prop_update";
    Value value = 0;
    void args(auto&& visit) { visit(value); }
};

struct rpc_client_enter_scene {
    static constexpr auto NAME = "rpc_client_enter_scene";
};

struct rpc_client_tell_me {
    static constexpr auto NAME = "rpc_client_tell_me";
    std::string text;
    void args(auto&& visit) { visit(text); }
};

struct rpc_client_user_setname {
    static constexpr auto NAME = "rpc_client_user_setname";
    int result = 0; ///< 1: the name was changed
    void args(auto&& visit) { visit(result); }
};

// state, win and lose are all int, and balls and rewardIndexes are both lists of int. A swap
// within args would compile and still fit the schema, so the order must be kept by hand.
struct rpc_client_battle_arena_info {
    static constexpr auto NAME = "rpc_client_battle_arena_info";
    int state = 0;
    std::vector<int> balls;
    int win = 0;
    int lose = 0;
    std::vector<int> rewardIndexes; ///< the win rewards already taken
    void args(auto&& visit) { visit(state, balls, win, lose, rewardIndexes); }
};

struct rpc_client_battle_arena_select_ball {
    static constexpr auto NAME = "rpc_client_battle_arena_select_ball";
    Value ignored = 0;
    std::vector<int> choices;
    void args(auto&& visit) { visit(ignored, choices); }
};

struct rpc_client_moru_info {
    static constexpr auto NAME = "rpc_client_moru_info";
    std::vector<Card> cards;
    void args(auto&& visit) { visit(cards); }
};

struct rpc_client_moru_deck {
    static constexpr auto NAME = "rpc_client_moru_deck";
    std::vector<Deck> decks;
    int currentIndex = 1;
    void args(auto&& visit) { visit(decks, currentIndex); }
};

struct rpc_client_mail_list {
    static constexpr auto NAME = "rpc_client_mail_list";
    std::vector<Mail> mails;
    Value extra = 0;
    void args(auto&& visit) { visit(mails, extra); }
};

struct rpc_client_mail_del {
    static constexpr auto NAME = "rpc_client_mail_del";
    std::string glbkey;
    void args(auto&& visit) { visit(glbkey); }
};

struct rpc_client_mail_add {
    static constexpr auto NAME = "rpc_client_mail_add";
    Mail mail;
    void args(auto&& visit) { visit(mail); }
};

struct rpc_client_emoji_info {
    static constexpr auto NAME = "rpc_client_emoji_info";
    std::vector<int> types;
    void args(auto&& visit) { visit(types); }
};

// kind starts at 1, so a message built without it does not claim the pass. freeIds and vipIds have
// the same type, and only their order keeps them apart.
struct rpc_client_honor_token_info {
    static constexpr auto NAME = "rpc_client_honor_token_info";
    Value first = 1;
    int kind = 1; ///< 2: the pass is held
    std::vector<int> freeIds;
    std::vector<int> vipIds;
    void args(auto&& visit) { visit(first, kind, freeIds, vipIds); }
};

struct rpc_client_mission_list {
    static constexpr auto NAME = "rpc_client_mission_list";
    std::vector<MissionInfo> missions;
    int leftCnt = 0;
    void args(auto&& visit) { visit(missions, leftCnt); }
};

// Carries the same as rpc_client_mission_list, but one place later: missions is the second
// argument and leftCnt the third.
struct rpc_client_mission_extern_list {
    static constexpr auto NAME = "rpc_client_mission_extern_list";
    Value ignored = 0;
    std::vector<MissionInfo> missions;
    int leftCnt = 0;
    void args(auto&& visit) { visit(ignored, missions, leftCnt); }
};

struct rpc_client_daily_reward_info {
    static constexpr auto NAME = "rpc_client_daily_reward_info";
    std::vector<int> boxes;
    void args(auto&& visit) { visit(boxes); }
};

struct rpc_client_common_ads {
    static constexpr auto NAME = "rpc_client_common_ads";
    std::vector<Advert> ads;
    void args(auto&& visit) { visit(ads); }
};

struct rpc_client_gonggao_board {
    static constexpr auto NAME = "rpc_client_gonggao_board";
    std::vector<BoardNote> notes;
    void args(auto&& visit) { visit(notes); }
};

// ignored comes last, so no other argument's place depends on it; visiting it still gives it a
// place in the built-in schema.
struct rpc_client_battle_cooperate_info {
    static constexpr auto NAME = "rpc_client_battle_cooperate_info";
    int passFlag = 0;
    int playsLeft = 0;
    int cardCount = 0;
    int secondsToRefresh = 0;
    Value ignored = 0;
    void args(auto&& visit) { visit(passFlag, playsLeft, cardCount, secondsToRefresh, ignored); }
};

struct rpc_client_market_limit_discount_info {
    static constexpr auto NAME = "rpc_client_market_limit_discount_info";
    std::vector<Offer> offers;
    void args(auto&& visit) { visit(offers); }
};

// Has the shape of rpc_client_market_limit_discount_info. They are separate types because
// HandlerRegistry keeps one handler for each NAME, and a second add under the same name replaces
// the first.
struct rpc_client_market_daily_special_info {
    static constexpr auto NAME = "rpc_client_market_daily_special_info";
    std::vector<Offer> offers;
    void args(auto&& visit) { visit(offers); }
};

// marketType and secondsToRefresh are int, so they must arrive as numbers; the others are Value
// and are taken as they come. Among those, productList alone defaults to a text.
struct rpc_client_market_info {
    static constexpr auto NAME = "rpc_client_market_info";
    int marketType = 0;
    Value version = 0;
    Value productList = "";
    Value updateCost = 0;
    // A span, not a clock time: 90 means a minute and a half from now, so keep the time of arrival
    // with it. Test for -1 before adding it to anything.
    int secondsToRefresh = -1; ///< -1: never
    Value freeUpdateNum = 0;
    void args(auto&& visit) { visit(marketType, version, productList, updateCost, secondsToRefresh, freeUpdateNum); }
};

struct rpc_client_rank_list {
    static constexpr auto NAME = "rpc_client_rank_list";
    Value season = 0;
    std::vector<HonorRankRow> rows;
    void args(auto&& visit) { visit(season, rows); }
};

// Its rows differ from those of rpc_client_rank_list: a RoundRankRow holds a list of players, an
// HonorRankRow just one.
struct rpc_client_rank_list_round {
    static constexpr auto NAME = "rpc_client_rank_list_round";
    Value season = 0;
    std::vector<RoundRankRow> rows;
    void args(auto&& visit) { visit(season, rows); }
};

struct rpc_client_battle_report_list {
    static constexpr auto NAME = "rpc_client_battle_report_list";
    std::vector<BattleReport> reports;
    Value extra = 0;
    void args(auto&& visit) { visit(reports, extra); }
};

struct rpc_client_common_reward {
    static constexpr auto NAME = "rpc_client_common_reward";
    Value first = 0;
    Value second = 0;
    std::vector<Reward> rewards;
    void args(auto&& visit) { visit(first, second, rewards); }
};

// One Value stands before the list, while rpc_client_common_reward has two. As the amounts are
// positive, whoever applies them must subtract: 100 owned and a cost of 30 leave 70.
struct rpc_client_common_sub_reward {
    static constexpr auto NAME = "rpc_client_common_sub_reward";
    Value first = 0;
    std::vector<Reward> costs; ///< amounts paid, as positive numbers
    void args(auto&& visit) { visit(first, costs); }
};

// Both arguments are strings, so only their order tells the order id from the product id.
struct rpc_client_pay_create_order {
    static constexpr auto NAME = "rpc_client_pay_create_order";
    std::string orderId;
    std::string productId;
    void args(auto&& visit) { visit(orderId, productId); }
};

struct rpc_client_pay_clear {
    static constexpr auto NAME = "rpc_client_pay_clear";
};

struct rpc_client_pay_sent {
    static constexpr auto NAME = "rpc_client_pay_sent";
    std::string productId;
    void args(auto&& visit) { visit(productId); }
};

// Nothing here ties current to ids, so a handler must not assume that the list contains it.
struct rpc_client_fight_skin_info {
    static constexpr auto NAME = "rpc_client_fight_skin_info";
    std::vector<int> ids;
    int current = 0;
    void args(auto&& visit) { visit(ids, current); }
};

} // namespace moru::pto
