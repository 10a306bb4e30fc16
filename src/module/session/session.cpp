/*
 * Builds the client's network, stores and login as one Members object and hands out its parts
 * through global accessors. They all go through `running`, which is set only after the last member
 * is built and cleared before the first is destroyed, so an accessor called during either throws.
 * After that, poll() drives everything: connections, then delayed calls, then timers.
 */
#include "module/session/session.h"

#include "host/platform.h"
#include "module/debug/simulate_server.h"
#include "module/login/login.h"
#include "module/network/http_singleton.h"
#include "module/network/rpc.h"
#include "module/network/server_stubs.h"
#include "module/pto_data/arena_data.h"
#include "module/pto_data/battle_data.h"
#include "module/pto_data/email_data.h"
#include "module/pto_data/emoji_data.h"
#include "module/pto_data/honor_token_data.h"
#include "module/pto_data/level_exp_data.h"
#include "module/pto_data/login_data.h"
#include "module/pto_data/mission_data.h"
#include "module/pto_data/moru_data.h"
#include "module/pto_data/notice_data.h"
#include "module/pto_data/page_ball_data.h"
#include "module/pto_data/page_battle_data.h"
#include "module/pto_data/page_shop_data.h"
#include "module/pto_data/rank_data.h"
#include "module/pto_data/record_data.h"
#include "module/pto_data/reward_data.h"
#include "module/pto_data/shop_data.h"
#include "module/pto_data/skin_data.h"
#include "module/pto_data/tips_data.h"
#include "module/shell/shell.h"
#include "module/user/user.h"

namespace moru {

/// In the order of construction: each member may refer to those above it.
struct Session::Members {
    Members(host::Platform& platform, Shell& shell, SocketFactory createSocket, ChannelSource channel)
        : platform(platform), shell(shell), createSocket(std::move(createSocket)), channel(std::move(channel))
    {}

    host::Platform& platform;
    Shell& shell;
    // Default member initialisers see the members and not the constructor's parameters. The
    // connections and stores below therefore read this and `channel` after the move has filled
    // them, which requires both to stand above.
    SocketFactory createSocket;
    ChannelSource channel;

    // Members are destroyed in reverse order, so the registry and the scheduler outlive everything
    // below that was given a reference to them.
    pto::HandlerRegistry handlers{};
    host::Scheduler scheduler{};

    BattleRpc battleRpc{handlers};
    Rpc rpc{handlers, battleRpc, platform.device()};
    ServerStubs server{rpc};
    BattleServerStubs battleServer{battleRpc};
    Connection gameConnection{Connection::Peer::GameServer, rpc, platform.http(), createSocket};
    Connection battleConnection{Connection::Peer::BattleServer, battleRpc, platform.http(), createSocket};
    HttpSingleton http{platform.http()};

    User user{};
    BattleData battle{handlers, server, battleServer, battleConnection, user};
    LoginData loginData{handlers, user, shell};
    // An example of the order: rewards takes collection, and collection takes decks. Moving one
    // above what it takes would hand it a reference to an object that is not built yet.
    PageBallData decks{handlers};
    MoruData collection{handlers, decks};
    RewardData rewards{handlers, user, collection, shell};
    HonorTokenData honorToken{handlers, user};
    LevelExpData levelExp{user};
    EmojiData emoji{handlers, server};
    TipsData tips{};
    MissionData missions{handlers, tips};
    PageBattleData pageBattle{handlers, platform.device()};
    RankData ranks{handlers};
    RecordData records{handlers};
    SkinData skins{handlers};
    ArenaData arena{handlers, server};
    EmailData email{handlers};
    NoticeData notices{handlers, server, user, shell, platform.keyValues(), platform.device()};
    PageShopData pageShop{handlers, emoji, platform.device(), channel};
    // It gets the session's own scheduler, so its payment timer moves only with poll().
    ShopData shop{handlers, server, user, shell, platform.device(), scheduler, channel};

    Login login{gameConnection, rpc, server, loginData, platform.device(), scheduler, shell};
    SimulateServer simulateServer{handlers, scheduler};
};

namespace {

// Does not own: the live Session does, through _members. Null means that there is no session, or
// that one is being built or destroyed.
Session::Members* running = nullptr;

Session::Members& members()
{
    // Turns a call at the wrong time into an exception, where following the null pointer would be
    // undefined behaviour.
    if (!running)
        throw std::logic_error("no session is running");
    return *running;
}

} // namespace

Session::Session(host::Platform& platform, Shell& shell, SocketFactory createSocket, ChannelSource channel)
{
    // Checked before anything is built. The destructor does not run for an object whose
    // constructor threw, so a refused second session leaves `running` on the first.
    if (running)
        throw std::logic_error("a session is running already");
    _members = std::make_unique<Members>(platform, shell, std::move(createSocket), std::move(channel));
    // Comes last, so a member constructor that throws leaves `running` null and another Session
    // can be tried. It also means that a member's constructor must use its arguments and not the
    // accessors.
    running = _members.get();
}

Session::~Session()
{
    // This body runs before _members is destroyed. A member's destructor must not call an
    // accessor: it would throw, and an exception that leaves a destructor ends the program.
    running = nullptr;
}

void Session::poll(double dt)
{
    // The order within a frame matters: delayed calls run once both connections have been served,
    // and timers come last, so a timer that falls due sees what those calls changed.
    _members->gameConnection.poll();
    _members->battleConnection.poll();
    _members->rpc.runDelayedCalls();
    // Time here is the sum of the `dt` values: at 0.5 a call, the 2 seconds of the shop's payment
    // timer take four calls.
    _members->scheduler.advance(dt);
}

// clang-format off
Shell& shell() { return members().shell; }
// A reference from any of these accessors ends with its session. Ask again instead of keeping one,
// since a fresh call throws where a kept reference would dangle.
pto::HandlerRegistry& pto::handlers() { return members().handlers; }
Rpc& rpc() { return members().rpc; }
ServerStubs& server() { return members().server; }
BattleServerStubs& battle_server() { return members().battleServer; }
Connection& connect_game() { return members().gameConnection; }
Connection& connect_battle() { return members().battleConnection; }
// The instance belongs to the session, so each new session has a new one.
HttpSingleton& HttpSingleton::getInstance() { return members().http; }
User& gUser() { return members().user; }
BattleData& battle_data() { return members().battle; }
LoginData& login_data() { return members().loginData; }
PageBallData& page_ball_data() { return members().decks; }
MoruData& moru_data() { return members().collection; }
RewardData& reward_data() { return members().rewards; }
HonorTokenData& honor_token_data() { return members().honorToken; }
LevelExpData& level_exp_data() { return members().levelExp; }
EmojiData& emoji_data() { return members().emoji; }
TipsData& tips_data() { return members().tips; }
MissionData& mission_data() { return members().missions; }
PageBattleData& page_battle_data() { return members().pageBattle; }
RankData& rank_data() { return members().ranks; }
RecordData& record_data() { return members().records; }
SkinData& skin_data() { return members().skins; }
ArenaData& arena_data() { return members().arena; }
EmailData& email_data() { return members().email; }
NoticeData& notice_data() { return members().notices; }
PageShopData& page_shop_data() { return members().pageShop; }
ShopData& shop_data() { return members().shop; }
Login& login() { return members().login; }
// Not to be confused with server(), which gives the stubs that send to the game server.
SimulateServer& gServer() { return members().simulateServer; }
// clang-format on

} // namespace moru
