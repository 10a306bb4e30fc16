/// The records that messages carry. `fields` names each member as on the wire, in the order of the built-in schema;
/// a field that a pushed schema leaves out keeps the default given here.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace moru::pto {

// isHD is an int, as are firstLogin, isPicked and isWin in the records below: these flags travel
// as whole numbers, not as bool.
struct ClientProp {
    static constexpr auto NAME = "ClientProp";
    std::string engineVersion;
    int isHD = 0;
    std::string language;
    std::string scriptVersion;

    // The visitor gets references to the members, so one list can serve both to read a record and
    // to fill it; that is why fields is not const.
    void fields(auto&& visit)
    {
        visit("engineVersion", engineVersion);
        visit("isHD", isHD);
        visit("language", language);
        visit("scriptVersion", scriptVersion);
    }
};

// clientProp is a record within the record and is visited as a single field, last. A new member
// must be added to fields too, or the visitor never sees it.
struct LoginInfo {
    static constexpr auto NAME = "LoginInfo";
    std::string extData;
    std::string openid;
    std::string accessToken;
    int platform = 0;
    int authType = 0;
    int hostid = 0;
    std::string udid;
    std::string channel;
    std::string internalToken;
    std::string ip;
    ClientProp clientProp;

    void fields(auto&& visit)
    {
        visit("extData", extData);
        visit("openid", openid);
        visit("accessToken", accessToken);
        visit("platform", platform);
        visit("authType", authType);
        visit("hostid", hostid);
        visit("udid", udid);
        visit("channel", channel);
        visit("internalToken", internalToken);
        visit("ip", ip);
        visit("clientProp", clientProp);
    }
};

/// The profile. A balance that the server never stated is absent, and no change is applied to it.
struct UserProp {
    static constexpr auto NAME = "UserProp";
    int uid = 0;
    std::string name;
    int grade = 0;
    // Absent and 0 are different: a gain of 50 on a stated 0 makes 50, while on an absent balance
    // it is dropped. With a plain int, a balance that nobody has stated would look like a real 0.
    std::optional<int> exp;
    std::optional<int> honor;
    // Not optional, so a field that the schema leaves out reads 0 here and cannot be told from a
    // stated 0.
    int maxHonor = 0;
    std::optional<int> gold;
    std::optional<int> diamond;
    int win = 0;
    int lose = 0;
    int maxRound = 0;
    int region = 0;
    int firstLogin = 0;
    int icon = 0;
    int iconFrame = 0;
    int avatar = 0;

    void fields(auto&& visit)
    {
        visit("uid", uid);
        visit("name", name);
        visit("grade", grade);
        visit("exp", exp);
        visit("honor", honor);
        visit("maxHonor", maxHonor);
        visit("gold", gold);
        visit("diamond", diamond);
        visit("win", win);
        visit("lose", lose);
        visit("maxRound", maxRound);
        visit("region", region);
        visit("firstLogin", firstLogin);
        visit("icon", icon);
        visit("iconFrame", iconFrame);
        visit("avatar", avatar);
    }
};

/// An owned moru type.
struct Card {
    static constexpr auto NAME = "Card";
    int qxType = 0;
    // Starts at 1, as in Ball, so a schema that leaves it out does not yield 0.
    int lv = 1;
    int num = 0; ///< spare cards

    void fields(auto&& visit)
    {
        visit("qxType", qxType);
        visit("lv", lv);
        visit("num", num);
    }
};

// Wraps the bare list in a record, so a list of decks is an array of records. The entries are
// plain numbers, whereas a Ball also has lv.
struct Deck {
    static constexpr auto NAME = "Deck";
    std::vector<int> ballList;

    void fields(auto&& visit) { visit("ballList", ballList); }
};

/// One slot of a deck, as other players see it.
struct Ball {
    static constexpr auto NAME = "Ball";
    int qxType = 0;
    int lv = 1;

    void fields(auto&& visit)
    {
        visit("qxType", qxType);
        visit("lv", lv);
    }
};

// Repeats four members of UserProp under the same names, but honor is a plain int here, so a
// missing one reads 0.
struct BaseInfo {
    static constexpr auto NAME = "BaseInfo";
    int uid = 0;
    std::string name;
    int honor = 0;
    int grade = 0;

    void fields(auto&& visit)
    {
        visit("uid", uid);
        visit("name", name);
        visit("honor", honor);
        visit("grade", grade);
    }
};

// Shares baseInfo and balls with BattlePlayer, which adds a PlayerCfg.
struct PlayerSummary {
    static constexpr auto NAME = "PlayerSummary";
    BaseInfo baseInfo;
    std::vector<Ball> balls;

    void fields(auto&& visit)
    {
        visit("baseInfo", baseInfo);
        visit("balls", balls);
    }
};

struct HonorRankRow {
    static constexpr auto NAME = "HonorRankRow";
    PlayerSummary player;
    int rank = 0;

    void fields(auto&& visit)
    {
        visit("player", player);
        visit("rank", rank);
    }
};

// Several players share one round and one rank, whereas HonorRankRow ranks a single player.
struct RoundRankRow {
    static constexpr auto NAME = "RoundRankRow";
    std::vector<PlayerSummary> players;
    int round = 0;
    int rank = 0;

    void fields(auto&& visit)
    {
        visit("players", players);
        visit("round", round);
        visit("rank", rank);
    }
};

struct BattleReport {
    static constexpr auto NAME = "BattleReport";
    std::vector<PlayerSummary> players;
    int isWin = 0;
    int battleType = 0;
    int round = 0;

    void fields(auto&& visit)
    {
        visit("players", players);
        visit("isWin", isWin);
        visit("battleType", battleType);
        visit("round", round);
    }
};

struct MailSender {
    static constexpr auto NAME = "MailSender";
    std::string name;

    void fields(auto&& visit) { visit("name", name); }
};

// This type is not Mail::type: it tells how to read msg and starts at 0, while that of the mail
// starts at 1.
struct MailMessage {
    static constexpr auto NAME = "MailMessage";
    int type = 0; ///< 0: `msg` is plain text, otherwise it refers to a template
    std::string msg;

    void fields(auto&& visit)
    {
        visit("type", type);
        visit("msg", msg);
    }
};

struct Mail {
    static constexpr auto NAME = "Mail";
    std::string glbkey;
    int type = 1;       ///< one of EmailData::TYPE_*
    // Arrives as text and is not parsed here. An empty string is not valid JSON, so test for it
    // before parsing.
    std::string reward; ///< a JSON object from item key to amount, or empty
    // A remaining span, which ages from the moment it arrives: 3600 read at 12:00 means 13:00.
    int time = 0;       ///< seconds until the mail expires
    int isPicked = 0;
    MailSender sender;
    MailMessage message;

    void fields(auto&& visit)
    {
        visit("glbkey", glbkey);
        visit("type", type);
        visit("reward", reward);
        visit("time", time);
        visit("isPicked", isPicked);
        visit("sender", sender);
        visit("message", message);
    }
};

struct MissionInfo {
    static constexpr auto NAME = "MissionInfo";
    std::string id;
    int progress = 0;
    int state = 0;

    void fields(auto&& visit)
    {
        visit("id", id);
        visit("progress", progress);
        visit("state", state);
    }
};

struct Advert {
    static constexpr auto NAME = "Advert";
    int type = 0;

    void fields(auto&& visit) { visit("type", type); }
};

struct BoardNote {
    static constexpr auto NAME = "BoardNote";
    std::string title;
    std::string content;
    std::string version;

    void fields(auto&& visit)
    {
        visit("title", title);
        visit("content", content);
        visit("version", version);
    }
};

// k counts from 1, so the default 0 names no row, and row 1 is index 0 of an array that counts
// from 0.
struct Reward {
    static constexpr auto NAME = "Reward";
    int k = 0; ///< row of the item catalogue, from 1
    int v = 0; ///< amount

    void fields(auto&& visit)
    {
        visit("k", k);
        visit("v", v);
    }
};

// Close to Reward in shape, but v is no amount here: 0 means not bought yet.
struct Offer {
    static constexpr auto NAME = "Offer";
    int k = 0;    ///< row of the offer table, from 1
    int v = 0;    ///< above 0 once bought
    int time = 0; ///< seconds left

    void fields(auto&& visit)
    {
        visit("k", k);
        visit("v", v);
        visit("time", time);
    }
};

} // namespace moru::pto
