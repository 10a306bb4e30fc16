/// Where screens and stores send their requests: each request is one of the records of pto_requests.h or
/// pto_battle.h, e.g. `server().send(pto::rpc_server_rank_list{kind})`. A request made while its connection is closed
/// is logged and dropped.
#pragma once

#include "module/network/pto_battle.h"
#include "module/network/pto_requests.h"
#include "module/network/rpc_channel.h"
#include "module/network/schema.h"

namespace moru {

/// A request of the battle connection or of the game connection; a server's message never goes back to it.
template <class Request, bool IsBattle>
concept RequestOf = (pto::isRequest(Request::NAME) && pto::isBattleMessage(Request::NAME) == IsBattle);

/// The requests of one connection: those of the battle connection, or all others.
template <bool IsBattle>
class Stubs {
public:
    explicit Stubs(RpcChannel& rpc) : _rpc(rpc) {}

    template <RequestOf<IsBattle> Request>
    void send(Request request)
    {
        _rpc.send(std::move(request));
    }

private:
    RpcChannel& _rpc;
};

class ServerStubs final : public Stubs<false> {
    using Stubs::Stubs;
};

class BattleServerStubs final : public Stubs<true> {
    using Stubs::Stubs;
};

ServerStubs& server();
BattleServerStubs& battle_server();

} // namespace moru
