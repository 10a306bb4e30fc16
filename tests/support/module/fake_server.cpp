/*
 * Plays both servers in memory. Each socket that the factory makes is tied to a Link, where the
 * test leaves bytes, an error or a connection to be answered. Polling a connection dispatches its
 * socket, which hands these to the client. What the client transmits goes the other way, through
 * framing and schema, into one request list that both connections share.
 */
#include "support/module/fake_server.h"

#include "module/login/login.h"
#include "module/network/battle_phase.h"

namespace moru::test {

class FakeServer::Socket final : public host::MessageSocket {
public:
    Socket(FakeServer& server, Link& link) : _server(server), _link(link) {}

    void connect(const std::string& address, int port) override
    {
        _link.address = address;
        _link.port = port;
        _link.isWaiting = true;
    }

    void dispatch() override
    {
        // The order of the two conditions matters: while the server does not accept, isWaiting
        // stays set, and a later dispatch can still answer.
        if (_server.accepts && std::exchange(_link.isWaiting, false))
            reportConnected();
        // The buffer is emptied before the client handles the bytes, so what a handler causes to
        // be queued waits for the next dispatch and is not lost.
        if (!_link.toClient.empty())
            reportReceived(std::exchange(_link.toClient, {}));
        // Comes after the bytes, so messages queued along with an error still arrive first. Each
        // error is reported once.
        if (const auto error = std::exchange(_link.error, std::nullopt))
            reportError(*error, "ended by the test");
    }

    void close() override { ++_link.closeCount; }

private:
    void transmit(std::string_view bytes) override
    {
        _framer.feed(bytes);
        // One transmission may complete no package or several; an unfinished rest stays in the
        // framer for the next one.
        while (auto package = _framer.next()) {
            host::PackageReader reader(std::move(*package));
            _server._requests.push_back(pto::unpack(_server.schema, reader));
        }
    }

    FakeServer& _server;
    Link& _link;
    host::PackageFramer _framer;
};

SocketFactory FakeServer::socketFactory()
{
    // Each link has its own allocation, so the reference in a socket stays valid when the vector
    // grows.
    return [this] { return std::make_unique<Socket>(*this, *_links.emplace_back(std::make_unique<Link>())); };
}

void FakeServer::connectGame()
{
    login().connect("127.0.0.1", 15010, "");
    // This poll lets the socket answer the waiting connection; what the client sends in response
    // is then cleared.
    deliver(false);
    _requests.clear();
}

void FakeServer::logIn(const pto::UserProp& profile)
{
    connectGame();
    push(pto::rpc_client_user_prop{profile});
}

pto::UserProp FakeServer::defaultProfile()
{
    return {.uid = 1001,
            .name = "player",
            .grade = 3,
            .exp = 250,
            .honor = 150,
            .maxHonor = 150,
            .gold = 5000,
            .diamond = 500};
}

// A selfIndex of 1 puts "player" first in the list; any other value puts "player" second.
pto::rpc_client_battle_info FakeServer::defaultMatch(int selfIndex)
{
    const pto::PlayerCfg cfg{.sp = 100, .hp = 3, .cost = 10, .costDelta = 10, .critChance = 100, .critDamage = 1500};
    const pto::BattlePlayer own{{1001, "player", 150, 3}, cfg, {{1}, {2}, {3}, {4}, {5}}};
    const pto::BattlePlayer rival{{1002, "rival", 300, 5}, cfg, {{6}, {7}, {8}, {9}, {10}}};
    return {
        .serverInfo = {.ip = "127.0.0.1", .port = 15011, .roomId = 7, .randomSeed = 67},
        .selfIndex = selfIndex,
        .players = selfIndex == 1 ? std::vector{own, rival} : std::vector{rival, own},
    };
}

void FakeServer::pushPhase(const std::string& action, std::optional<int> win, std::optional<int> concede)
{
    // A phase travels as text inside a general battle message, not as a message type of its own.
    push(pto::rpc_client_brpc_proto{pto::BattlePhaseMessage{action, win, concede}.toText()});
}

std::vector<std::string> FakeServer::takeRequests()
{
    std::vector<std::string> texts;
    for (const pto::Call& call : std::exchange(_requests, {}))
        texts.push_back(call.name + "(" + pto::toLogText(call.args) + ")");
    return texts;
}

FakeServer::Link& FakeServer::gameLink()
{
    if (_links.empty())
        throw std::logic_error("the client has not connected to the game server");
    return *_links.front();
}

FakeServer::Link& FakeServer::battleLink()
{
    if (_links.size() < 2)
        throw std::logic_error("the client has not connected to a battle server");
    return *_links.back();
}

void FakeServer::deliver(bool isBattle)
{
    (isBattle ? connect_battle() : connect_game()).poll();
}

} // namespace moru::test
