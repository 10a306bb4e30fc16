/// The game server and the battle server as a test plays them. Messages pass through the real framing and codec,
/// but no socket is opened.
///
///     FakeServer peer;
///     Session session(platform, shell, peer.socketFactory());
///     peer.connectGame();
///     peer.push(pto::rpc_client_emoji_info{{1}});
///     emoji_data().buyEmoji(1);
///     EXPECT_THAT(peer.takeRequests(), ElementsAre("rpc_server_emoji_buy(1)"));
#pragma once

#include "module/network/codec.h"
#include "module/network/connect.h"
#include "module/network/pto_catalogue.h"
#include "module/network/rpc_schema_table.h"

namespace moru::test {

class FakeServer {
public:
    /// The server's end of one socket that the client made.
    struct Link {
        std::string address;
        int port = 0;
        /// The client asked to connect and was not answered yet.
        bool isWaiting = false;
        int closeCount = 0;
        std::string toClient;
        std::optional<host::SocketError> error;
    };

    /// The server must outlive the session that uses it.
    SocketFactory socketFactory();

    /// Opens the game connection as the login scene does, and forgets the version request.
    void connectGame();
    /// Connects, then pushes a profile: uid 1001, "player", grade 3, honour 150, 5000 gold and 500 diamonds.
    void logIn(const pto::UserProp& profile = defaultProfile());
    static pto::UserProp defaultProfile();
    /// A playable match at 127.0.0.1:15011 in room 7, against "rival".
    static pto::rpc_client_battle_info defaultMatch(int selfIndex = 1);

    /// Sends the message on its connection. The client handles it before this returns.
    template <class Message>
    void push(Message message)
    {
        queue(std::move(message));
        deliver(pto::isBattleMessage(Message::NAME));
    }
    void pushPhase(const std::string& action, std::optional<int> win = {}, std::optional<int> concede = {});

    /// Sends the message, which the client sees at its next poll.
    template <class Message>
    void queue(Message message)
    {
        Link& link = pto::isBattleMessage(Message::NAME) ? battleLink() : gameLink();
        link.toClient += host::framePackage(pto::pack(schema, std::move(message)).bytes());
    }

    /// The requests of both connections since the last call, as "rpc_server_market_buy(2,2001,1,0)".
    std::vector<std::string> takeRequests();

    /// The requests of one type among those not yet taken.
    template <class Request>
    std::vector<Request> sent() const
    {
        std::vector<Request> requests;
        for (const pto::Call& call : _requests)
            if (call.name == Request::NAME)
                requests.push_back(pto::fromArgs<Request>(call.args));
        return requests;
    }

    /// The client's first socket, and the last of its later ones. Both throw std::logic_error when there is none.
    Link& gameLink();
    Link& battleLink();

    /// The schema by which the server packs and unpacks.
    pto::Schema schema = pto::rpc_schema_table();
    /// While false, a client that connects is kept waiting.
    bool accepts = true;

private:
    class Socket;

    static void deliver(bool isBattle);

    std::vector<std::unique_ptr<Link>> _links;
    std::vector<pto::Call> _requests;
};

} // namespace moru::test
