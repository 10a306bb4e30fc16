/*
 * Tests how the client connects, encodes and decodes messages and recovers from failures. Most
 * tests use a simulated peer whose links are plain byte strings: queue() or push() puts framed
 * packages in, session.poll() lets the client handle them, and takeRequests() returns what the
 * client sent as text. The RealSocket tests run genuine handshakes against listeners on the local
 * machine, where one loop has to advance both ends. Settings, connections and handlers are reached
 * through global accessors, so a test sets up the peer and the settings before the call that
 * depends on them.
 */
#include "host/net/keys.h"
#include "host/net/message_listener.h"
#include "module/login/login.h"
#include "module/network/http_singleton.h"
#include "module/network/rpc.h"
#include "module/network/server_stubs.h"
#include "module/pto_data/login_data.h"
#include "module/pto_data/moru_data.h"
#include "module/session_test.h"
#include "support/wait_for.h"
#include "support/web/web_server.h"

namespace moru::test {
namespace {

using namespace pto;
using Connecting = OfflineTest;
using Connected = SessionTest;

// Holds if stubs.send(request) compiles, so the assertions below check the overload sets at
// compile time and need no connection.
template <class Stubs, class Request>
concept Sends = requires(Stubs& stubs, Request request)
{
    stubs.send(request);
};

// The schema puts a request on one connection by its name, so the other's stubs must not take it.
static_assert(Sends<ServerStubs, rpc_server_rank_list> && Sends<BattleServerStubs, rpc_server_brpc_cmd>);
static_assert(!Sends<ServerStubs, rpc_server_brpc_cmd> && !Sends<BattleServerStubs, rpc_server_rank_list>);
// A server's own messages are no requests, on either connection.
static_assert(!Sends<ServerStubs, rpc_client_tell_me> && !Sends<BattleServerStubs, rpc_client_brpc_frame_sync>);

// The raw string needs the delimiter x because the text itself contains )" after each function
// name, which would end a plain R"(...)" literal early.
constexpr auto VERSION_REQUEST =
    R"x(rpc_server_version("VekGetAppVersion()","gVersion","getPtoVersion()","VekGetChannelID()"))x";

TEST_F(Connecting, AsksForTheVersionOnceConnectedAndAgainOnASecondConnect)
{
    peer.accepts = false;
    login().connect("10.0.0.1", 15010, "game.example");
    login().connect("10.0.0.2", 15010, "");
    connect_game().connect("10.0.0.3", 1);
    session.poll(0);
    EXPECT_EQ(peer.gameLink().address, "10.0.0.1");
    EXPECT_THAT(peer.takeRequests(), IsEmpty());
    EXPECT_TRUE(logged("rpc_call error. socket disconnect"));
    EXPECT_TRUE(logged("connect error. socket has exists"));

    // Once the peer accepts, the pending attempt completes and sends the first version request.
    // Calling connect() on the live connection sends the second one and opens no new link.
    peer.accepts = true;
    session.poll(0);
    login().connect("10.0.0.1", 15010, "");
    EXPECT_THAT(peer.takeRequests(), ElementsAre(VERSION_REQUEST, VERSION_REQUEST));
}

TEST_F(Connecting, ByDomainTakesTheResolversLastAnswerAndElseTheDomain)
{
    WebServer resolver;
    settings().isUsedIPV6 = true;
    settings().DNS_RESOLVER_URL = resolver.url();
    // The member without its braces is the form that paddedJson() is given, while the unpadded
    // cases need the complete object.
    const std::string answers = R"("Answer":[{"data":"alias.example"},{"data":"10.1.2.3"}])";
    const std::string answer = "{" + answers + "}";
    // The last entry of the answer counts, as the first may be an alias. An error status, a
    // missing or empty list, text that is not JSON and a data field that is no string fall back to
    // the domain. The size limit is inclusive: 65536 bytes are still read, and one more gives the
    // domain.
    const std::pair<WebServer::Reply, std::string> cases[] = {
        {{200, answer}, "10.1.2.3"},
        {{500, answer}, "game.example"},
        {{200, "{}"}, "game.example"},
        {{200, R"({"Answer":[]})"}, "game.example"},
        {{200, "<html>"}, "game.example"},
        {{200, R"({"Answer":[{"data":4}]})"}, "game.example"},
        {{200, paddedJson(answers, 64 << 10)}, "10.1.2.3"},
        {{200, paddedJson(answers, (64 << 10) + 1)}, "game.example"},
    };
    peer.connectGame();
    for (const auto& lookup : cases) {
        resolver.setPolicy([&](const auto&) { return lookup.first; });
        // An existing socket makes connect() refuse, so the one of the previous round has to go
        // first.
        connect_game().disconnect();
        connect_game().connect("10.0.0.1", 15010, "game.example");
        const auto& link = peer.battleLink();
        // The lookup runs asynchronously, so the platform is polled until the link waits for its
        // peer; the address is not settled before that.
        ASSERT_TRUE(waitFor([&] { return link.isWaiting; }, [&] { platform.poll(); }));
        EXPECT_EQ(link.address, lookup.second);
        const auto request = resolver.takeRequests().at(0);
        EXPECT_EQ(request.path + "?" + request.query, "/resolve?name=game.example");
    }
    EXPECT_TRUE(logged("the response is larger than the 65536 bytes allowed"));
}

TEST_F(Connecting, HttpParametersGoIntoTheQueryOrTheBody)
{
    using enum HttpSingleton::Method;
    WebServer web;
    // Polls until the callback has run and returns the request as the web server received it. The
    // captured flag is local, so the wait must end before the function returns.
    const auto send = [&](HttpSingleton::Method method, const HttpSingleton::Parameters& parameters) {
        bool isDone = false;
        const auto pending =
            HttpSingleton::getInstance().send(method, web.url("/a"), parameters, [&](const auto&) { isDone = true; });
        EXPECT_TRUE(waitFor([&] { return isDone; }, [&] { platform.poll(); }));
        return web.takeRequests().at(0);
    };
    // Parameters are joined with a double ampersand. GET puts them into the query and POST into
    // the body.
    EXPECT_EQ(send(GET, {{"a", "1"}, {"b", "2"}}).query, "a=1&&b=2");
    EXPECT_EQ(send(GET, {}).query, "");
    EXPECT_EQ(send(POST, {{"a", "1"}}).body, "a=1");
    // With an empty callback, send() returns a value that tests false.
    EXPECT_FALSE(HttpSingleton::getInstance().send(POST, web.url(), {}, {}));
}

TEST(RealSocket, TheKeyFilesOfTheSettingsAdmitOnlyTheRightServer)
{
    const host::KeyPair client = host::generateKeyPair();
    const host::KeyPair server = host::generateKeyPair();
    for (const bool isRightServer : {true, false}) {
        const TempDir folder;
        const LogCapture log;
        settings().CLIENT_PRIVATE_KEY_FILE = folder.write("client.pem", client.privateKey);
        // In the second round the client is given its own public key as that of the server. The
        // listener still proves itself with the server's key, so the two do not match and the
        // handshake fails.
        settings().SERVER_PUBLIC_KEY_FILE = folder.write("server.pem", (isRightServer ? server : client).publicKey);
        host::Platform platform(folder.path(), std::make_unique<RecordingDevice>(), std::make_unique<RecordingAudio>());
        RecordingShell ui;
        Session session(platform, ui);
        host::MessageListener listener(0, server.privateKey, {client.publicKey});
        std::unique_ptr<host::MessageSocket> socket;

        login().connect("127.0.0.1", listener.port(), "");
        // One round for both ends, which share this thread: the client is polled, then the
        // listener accepts and answers. A loop that advanced just one of them would wait for the
        // other until the timeout.
        const auto serve = [&] {
            session.poll(0);
            // accept() may find no client yet, in which case the round ends and the next one tries
            // again. After the first success the socket is kept and accept() is not called any
            // more.
            if (!socket && !(socket = listener.accept()))
                return;
            socket->dispatch();
            if (socket->getNextPackage() > 0) {
                const Call call = unpack(rpc_schema_table(), socket->currentPackage());
                // The name of the received call goes back as a message that the client shows as a
                // toast. A toast therefore proves that packages passed in both directions.
                socket->send(pack(rpc_schema_table(), rpc_client_tell_me{call.name}));
            }
        };
        ASSERT_TRUE(waitFor([&] { return !ui.toasts.empty() || !connect_game().isConnecting(); }, serve));
        // The parentheses select the constructor for a count and a value, so the wrong server
        // gives an empty vector. The log check below looks for the tail of a PEM header, which
        // would appear if key text were logged.
        EXPECT_EQ(ui.toasts, std::vector<std::string>(isRightServer ? 1 : 0, "rpc_server_version"));
        EXPECT_EQ(log.contains("onError"), !isRightServer);
        EXPECT_FALSE(log.contains("KEY-----"));
    }
}

TEST(RealSocket, AFailedBattleConnectionLogsItsReasonOnce)
{
    const host::KeyPair client = host::generateKeyPair();
    const host::KeyPair server = host::generateKeyPair();
    const host::KeyPair stranger = host::generateKeyPair();
    const host::KeyPair weak = host::generateKeyPair(1024);
    host::MessageListener trusted(0, server.privateKey, {client.publicKey});
    host::MessageListener untrusted(0, stranger.privateKey, {client.publicKey});
    const WebServer oldTls(WebServer::Scheme::Tls12);
    const WebServer plain;
    // Each row fails for its own reason. The short key is rejected on the client's side, hence its
    // different message, although the server it would reach is the right one. The other three fail
    // in the handshake.
    const struct {
        const char* peer;
        int port;
        std::string clientKey;
        const char* reason;
    } cases[] = {
        {"a server with another key", untrusted.port(), client.privateKey, "3\tthe secure handshake failed"},
        {"a client key that is too short", trusted.port(), weak.privateKey, "1\tthe private key must be an RSA key"},
        {"a server of TLS 1.2", oldTls.port(), client.privateKey, "3\tthe secure handshake failed"},
        {"a server that speaks no TLS", plain.port(), client.privateKey, "3\tthe secure handshake failed"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.peer);
        const TempDir folder;
        settings().CLIENT_PRIVATE_KEY_FILE = folder.write("client.pem", each.clientKey);
        settings().SERVER_PUBLIC_KEY_FILE = folder.write("server.pem", server.publicKey);
        host::Platform platform(folder.path(), std::make_unique<RecordingDevice>(), std::make_unique<RecordingAudio>());
        RecordingShell ui;
        Session session(platform, ui);
        // Accepted sockets are kept and dispatched on each round, since the server's half of the
        // handshake advances just there. If they were dropped, the client would see a closed
        // connection instead of a failed handshake.
        std::vector<std::unique_ptr<host::MessageSocket>> accepted;
        const LogCapture log;

        connect_battle().connect("127.0.0.1", each.port);
        ASSERT_TRUE(waitFor([&] { return !connect_battle().isConnecting(); },
                            [&] {
                                session.poll(0);
                                for (host::MessageListener* listener : {&trusted, &untrusted})
                                    if (auto socket = listener->accept())
                                        accepted.push_back(std::move(socket));
                                for (const auto& socket : accepted)
                                    socket->dispatch();
                            }));
        // Counts the lines instead of searching for one, as a failure reported twice would pass a
        // simple search.
        const auto failures = std::ranges::count_if(
            log.lines(), [](const std::string& line) { return line.find("onError") != std::string::npos; });
        EXPECT_EQ(failures, 1);
        EXPECT_TRUE(log.contains(T("battle\tonError\t%s", each.reason)));
        EXPECT_FALSE(log.contains("KEY-----"));
    }
}

TEST_F(Connected, PackagesDecodeAlikeWhereverTheStreamIsSplit)
{
    peer.queue(rpc_client_tell_me{"one"});
    peer.queue(rpc_client_tell_me{"two"});
    const std::string stream = std::exchange(peer.gameLink().toClient, {});
    // Both ends are included, so the cases with an empty first or second piece are covered too.
    // Whatever the split, an incomplete package has to wait in the client until the second poll
    // brings its rest.
    for (std::size_t split = 0; split <= stream.size(); ++split) {
        for (const std::string& piece : {stream.substr(0, split), stream.substr(split)}) {
            peer.gameLink().toClient = piece;
            session.poll(0);
        }
        EXPECT_THAT(std::exchange(ui.toasts, {}), ElementsAre("one", "two")) << split;
    }
}

TEST_F(Connected, ABreakHandlesWhatArrivedWholeAndClosesTheSocketOnTheNextFrame)
{
    auto& link = peer.gameLink();
    peer.queue(rpc_client_tell_me{"goodbye"});
    peer.queue(rpc_client_moru_info{{{1, 1, 0}}});
    // Without its last byte the card message is incomplete when the link breaks, so it must be
    // dropped, whereas the toast in front of it is whole and must be handled.
    link.toClient.pop_back();
    link.error = host::SocketError::Closed;
    int errors = 0;
    // Adding the number of toasts checks two things with one number. The sum is 1 if the error
    // comes once and after the toast; it would be 0 if the error came first and 2 if it came
    // twice.
    const auto onError = connect_game().onError([&] { errors += static_cast<int>(ui.toasts.size()); });

    session.poll(0);
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(moru_data().getCollectedNum(), 0);
    EXPECT_FALSE(connect_game().isConnecting());
    EXPECT_EQ(link.closeCount, 0);

    // Disconnecting again and sending on the broken connection must have no effect. The socket is
    // closed on a later poll than the one that found the break, and a second poll does not close
    // it again.
    connect_game().disconnect();
    server().send(pto::rpc_server_heartbeat{});
    session.poll(0);
    session.poll(0);
    EXPECT_EQ(link.closeCount, 1);
    EXPECT_THAT(peer.takeRequests(), IsEmpty());
}

TEST_F(Connected, AHandlerThatDisconnectsEndsThePassAndSilencesTheError)
{
    // The handler disconnects in the middle of a pass, while a further package and an error are
    // already waiting. Neither may be reported, as the client has given up the connection by
    // itself.
    const auto onEnter = login_data().regPtoCallBack<rpc_client_enter_scene>([] { connect_game().disconnect(); });
    peer.queue(rpc_client_enter_scene{});
    peer.queue(rpc_client_tell_me{"too late"});
    peer.gameLink().error = host::SocketError::Closed;
    session.poll(0);
    EXPECT_THAT(ui.toasts, IsEmpty());
    EXPECT_FALSE(logged("onError"));
}

TEST_F(Connected, AnUnknownIdEndsThePassButAMissingHandlerDoesNot)
{
    // A request sent in the wrong direction is known to the schema but has no handler, so it is
    // logged and the pass goes on to the first toast.
    peer.queue(rpc_server_heartbeat{});
    peer.queue(rpc_client_tell_me{"first"});
    // For an id that the schema lacks, the pass stops. The frame still tells where the package
    // ends, so the next poll continues behind it with the second toast.
    peer.gameLink().toClient += host::framePackage(packageOf({999, 1, 2}));
    peer.queue(rpc_client_tell_me{"second"});

    session.poll(0);
    EXPECT_THAT(ui.toasts, ElementsAre("first"));
    EXPECT_TRUE(logged("rpc_parse error. function not exist: pid6func:rpc_server_heartbeat"));
    EXPECT_TRUE(logged("pid:999 protocol undefined"));
    session.poll(0);
    EXPECT_THAT(ui.toasts, ElementsAre("first", "second"));
}

TEST_F(Connected, APushedSchemaMayRenumberMessagesAndReshapeRecords)
{
    Schema next = peer.schema;
    const int heartbeat = next.idOf("rpc_server_heartbeat");
    const int quit = next.idOf("rpc_server_battle_arena_quit");
    // The quit request moves to the id that the heartbeat had, and its old id disappears. The
    // heartbeat is thereby gone from the schema, while its former id stays in use for another
    // message.
    next.function_cfg[heartbeat] = next.function_cfg[quit];
    next.function_cfg.erase(quit);
    next.function_cfg.erase(next.idOf("rpc_server_moru_upgrade"));
    auto& card = std::ranges::find(next.class_cfg, "Card", &ClassCfg::class_name)->field;
    // The braces copy both fields before the assignment replaces the vector. The record keeps its
    // third and first field, in that order, and loses the level.
    card = {card[2], card[0]};

    peer.push(rpc_client_update_pto_str{{writeSchema(next)}});
    // Text that is no schema is refused and must leave the schema pushed just before in force,
    // which the checks below rely on.
    peer.push(rpc_client_update_pto_str{{"return os.exit()"}});
    EXPECT_TRUE(logged("the pushed schema is refused"));
    // The peer changes over after the client has, as both sides must encode and decode with the
    // same schema.
    peer.schema = next;

    // The level 9 has no field to travel in, so the card arrives with the level 1, while type and
    // count find their new places.
    peer.push(rpc_client_moru_info{{{.qxType = 7, .lv = 9, .num = 4}}});
    const MoruClass& owned = moru_data().collected().at(0);
    EXPECT_EQ(std::tuple(owned.qxType, owned.level, owned.num), std::tuple(7, 1, 4));

    // The stubs of dropped requests stay, but must not send whatever has their id now.
    server().send(pto::rpc_server_heartbeat{});
    server().send(pto::rpc_server_moru_upgrade{7});
    EXPECT_THAT(peer.takeRequests(), IsEmpty());
    server().send(pto::rpc_server_battle_arena_quit{});
    EXPECT_THAT(peer.takeRequests(), ElementsAre("rpc_server_battle_arena_quit()"));
}

TEST_F(Connected, APushedSchemaThatGoesOnAfterANulIsRefused)
{
    Schema next = peer.schema;
    next.function_cfg.erase(next.idOf("rpc_server_moru_upgrade"));
    // The length is given because a string built from the bare literal would end at the leading
    // NUL and append nothing. The part before the NUL is a complete schema, so a reader that
    // stopped there would accept it.
    peer.push(rpc_client_update_pto_str{{writeSchema(next) + std::string("\0 not json", 10)}});
    EXPECT_TRUE(logged("the pushed schema is refused"));

    // The pushed schema lacks this request, so its being sent proves that the former schema is
    // still in force.
    server().send(pto::rpc_server_moru_upgrade{7});
    EXPECT_THAT(peer.takeRequests(), ElementsAre("rpc_server_moru_upgrade(7)"));
}

TEST_F(Connected, TheLoginRecordCarriesTheHostsValuesAndNoTokenReachesTheLog)
{
    login().gOpenId = "alice";
    login().doLogin();
    // The text form masks both tokens even while they are unset, so the record itself is read
    // further down.
    EXPECT_THAT(peer.takeRequests(),
                ElementsAre(R"(rpc_server_login({"extData":"","openid":"alice","accessToken":"...","platform":1,)"
                            R"("authType":0,"hostid":0,"udid":"test-udid","channel":"internal","internalToken":"...",)"
                            R"("ip":"","clientProp":{"engineVersion":"3.17.2.0.0","isHD":1,"language":"",)"
                            R"("scriptVersion":"gVersion"}}))"));

    settings().gAccessToken = "secret-a";
    settings().gInternalToken = "secret-b";
    ui.ip = "10.9.8.7";
    login().doLogin();
    // The first login was already taken by takeRequests(), so index 0 is the second one, with the
    // values set above.
    const LoginInfo info = peer.sent<rpc_server_login>().at(0).info;
    EXPECT_EQ(info.accessToken + info.internalToken + info.ip, "secret-asecret-b10.9.8.7");
    peer.push(rpc_client_login_internal_token{"secret-c"});
    EXPECT_TRUE(logged("[S->C] rpc_client_login_internal_token(...)"));
    // The three tokens share this prefix, so one search covers the two that were sent and the one
    // received.
    EXPECT_FALSE(logged("secret"));
}

TEST_F(Connected, CallsAreLoggedOnOneLineWithTheirArgumentsOnlyWhenVerbose)
{
    // With no arguments there is nothing to hide, so the heartbeat looks the same at either level.
    // The message below carries a format directive, a newline and a quote: the first must not be
    // interpreted, and the others are escaped to keep the entry on one line.
    server().send(pto::rpc_server_heartbeat{});
    peer.push(rpc_client_tell_me{"%s\n\""});
    settings().RPC_LOG_LEVEL = "brief";
    server().send(pto::rpc_server_moru_upgrade{3});
    EXPECT_TRUE(logged("[C->S] rpc_server_heartbeat()"));
    EXPECT_TRUE(logged(R"([S->C] rpc_client_tell_me("%s\u000a\""))"));
    EXPECT_TRUE(logged("[C->S] rpc_server_moru_upgrade(...)"));
}

TEST_F(Connected, OneHeartbeatRunsFromTheFirstLoginFinish)
{
    // Time that passes before the login has finished does not count towards the first heartbeat.
    session.poll(100);
    peer.push(rpc_client_user_login_finish{});
    session.poll(54);
    // The second finish must neither restart the interval nor start another timer. The heartbeat
    // comes after 54 + 1 = 55, and the following 55 bring a single one; a second timer, started at
    // 54, would have added its own by then.
    peer.push(rpc_client_user_login_finish{});
    EXPECT_THAT(peer.takeRequests(), IsEmpty());
    session.poll(1);
    EXPECT_THAT(peer.takeRequests(), ElementsAre("rpc_server_heartbeat()"));
    session.poll(55);
    EXPECT_THAT(peer.takeRequests(), ElementsAre("rpc_server_heartbeat()"));
}

TEST_F(Connected, DelayedCallsRunInOrderUnderTheLatestDelay)
{
    const auto& tellMe = *handlers().find(rpc_client_tell_me::NAME);
    const auto wait = [&](int milliseconds) {
        device.nowMs += milliseconds;
        session.poll(0);
    };
    // Given no delay, the call is still waiting after 2999 milliseconds.
    rpc().delayRpc(1, tellMe, {"a"});
    wait(2999);
    EXPECT_THAT(ui.toasts, IsEmpty());
    // The new delay of one second applies to the waiting call as well: 2999 milliseconds have
    // passed, so "a" runs at once. "b" then follows 1000 milliseconds later and not together with
    // it.
    rpc().delayRpc(1, tellMe, {"b"}, 1);
    wait(0);
    EXPECT_THAT(ui.toasts, ElementsAre("a"));
    wait(1000);
    EXPECT_THAT(ui.toasts, ElementsAre("a", "b"));
}

TEST(Session, LeavesNothingBehindForTheNext)
{
    const std::size_t listeners = gEventMgr.listenerCount();
    for (int run = 0; run < 2; ++run) {
        TestSession client;
        EXPECT_EQ(gUser().getUid(), 0);
        client.peer.logIn();
        // Queued adverts keep a listener on the event of entering the main scene, so ending the
        // session here shows whether that listener is removed too.
        client.peer.push(rpc_client_common_ads{{{1}}});
    }
    EXPECT_EQ(gEventMgr.listenerCount(), listeners);
    // Outside a session there is no profile, and the accessor throws instead of returning that of
    // the last one.
    EXPECT_THROW(gUser(), std::logic_error);
}

} // namespace
} // namespace moru::test
