/// One connection's conversation. Its login makes it a game connection or a battle connection.
#pragma once

#include "devserver/game/world.h"
#include "module/network/handler_registry.h"

namespace moru::devserver {

class Session {
public:
    Session(World& world, std::unique_ptr<host::MessageSocket> socket);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    /// Answers every request that has arrived.
    void poll();
    bool isOpen() const { return _peer.isOpen(); }

private:
    template <class... Messages>
    void routeAll(pto::MessageList<Messages...> catalogue);
    template <class Message>
    void route();
    void onPackage(host::PackageReader& package);

    template <class Request>
    void on(const Request& request);
    void on(const pto::rpc_server_version& request);
    void on(const pto::rpc_server_login& request);
    void on(const pto::rpc_server_heartbeat& request);
    void on(const pto::rpc_server_rank_list& request);
    void on(const pto::rpc_server_brpc_login& request);
    void on(const pto::rpc_server_brpc_cmd& request);
    void on(const pto::rpc_server_brpc_proto& request);

    /// Throws a ProtocolError before the login.
    Player& player() const;
    /// Null before the battle login and after the match.
    BattleRoom* room() const;

    World& _world;
    Peer _peer;
    pto::HandlerRegistry _handlers;
    Player* _player = nullptr;
    int _roomId = 0;
    int _side = 0;
};

} // namespace moru::devserver
