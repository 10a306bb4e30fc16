/*
 * Turns the packages of one connection into calls. The constructor registers a handler for every
 * request in the catalogue; poll passes each package to onPackage, which unpacks it and finds the
 * handler by name. Requests about the connection itself have their own overload of on, the rest go
 * through the template to the lobby or to a free handle function. A login ties the session to an
 * account, a battle login to a seat in a room, and the destructor lets go of both.
 */
#include "devserver/session.h"

#include "devserver/game/account.h"
#include "devserver/game/arena.h"
#include "devserver/game/claims.h"
#include "devserver/game/collection.h"
#include "devserver/game/missions.h"
#include "devserver/game/rankings.h"
#include "devserver/game/shop.h"
#include "tool/logger.h"

namespace moru::devserver {
namespace {

constexpr int SEASON = 1;
constexpr int REASON_REPLACED = 1;
constexpr int REASON_BAD_LOGIN = 2;

} // namespace

/// A request of the catalogue that nothing handles does not compile.
template <class Request>
void Session::on(const Request& request)
{
    // The lobby is preferred if it has a handle for this type; otherwise overload resolution picks
    // a free function. Both ways call player(), so such a request before the login is dropped. The
    // non-template overloads of on win over this template.
    if constexpr (requires { _world.lobby().handle(player(), request); })
        _world.lobby().handle(player(), request);
    else
        handle(player(), request);
}

template <class Message>
void Session::route()
{
    // Decided at compile time, so that messages to the client need no handler.
    if constexpr (std::string_view(Message::NAME).starts_with("rpc_server"))
        _handlers.add<Message>([this](const Message& request) { this->on(request); });
}

template <class... Messages>
void Session::routeAll(pto::MessageList<Messages...> /*catalogue*/)
{
    (route<Messages>(), ...);
}

Session::Session(World& world, std::unique_ptr<host::MessageSocket> socket) : _world(world), _peer(std::move(socket))
{
    // The catalogue object only carries the list of types, from which routeAll deduces its
    // messages.
    routeAll(pto::Catalogue{});
}

Session::~Session()
{
    if (BattleRoom* battle = room())
        battle->onLeave(_side);
    // A later login may have taken the account over.
    if (_player && _player->peer == &_peer) {
        gLogger::info(_player->account, "left");
        _player->peer = nullptr;
        _world.lobby().onLogout(*_player);
    }
}

void Session::poll()
{
    _peer.poll([this](host::PackageReader& package) { onPackage(package); });
}

void Session::onPackage(host::PackageReader& package)
{
    // A failure costs one package, not the connection: a Refusal is told to the player, a
    // ProtocolError is only logged. Other exceptions pass on to the caller of poll.
    try {
        const pto::Call call = pto::unpack(pto::rpc_schema_table(), package);
        gLogger::debug(T("%s(%s)", call.name, pto::toLogText(call.args)));
        const auto* handler = _handlers.find(call.name);
        if (!handler)
            throw pto::ProtocolError(call.name + " is no request");
        (*handler)(call.args);
    } catch (const Refusal& refusal) {
        _peer.send(toPackage(pto::rpc_client_tell_me{refusal.what()}));
    } catch (const pto::ProtocolError& error) {
        gLogger::warn("dropped a package:", error.what());
    }
}

void Session::on(const pto::rpc_server_version& /*request*/)
{
    // Sent through _peer, since there is no player yet before the login.
    _peer.send(toPackage(pto::rpc_client_update_pto_str{{pto::writeSchema(pto::rpc_schema_table())}}));
    _peer.send(toPackage(pto::rpc_client_version_return{.text = "moru_devserver"}));
}

void Session::on(const pto::rpc_server_login& request)
{
    // A second tap on the login button.
    if (_player)
        return;
    const std::string& account = request.info.openid;
    // Checked before the world is asked, which would otherwise create an account of that name. The
    // length counts bytes, and a Chinese character takes three in UTF-8.
    require(!account.empty(), "名字不能为空!");
    require(account.size() <= MAX_NAME_BYTES, "名字太长了");

    _player = &_world.account(account);
    // The farewell is sent while peer still points to the earlier connection. Once peer is
    // replaced below, the earlier session's destructor sees that the account is no longer its own
    // and leaves it alone.
    if (Peer* earlier = _player->peer) {
        _player->send(pto::rpc_client_tell_me{"这个账号已在别处登录"});
        _player->send(pto::rpc_client_close_reason{REASON_REPLACED, "the account logged in elsewhere"});
        earlier->close();
        _world.lobby().onLogout(*_player);
    }
    gLogger::info(account, "logged in");
    _player->peer = &_peer;
    _player->pushEverything();
    if (!_player->environment.options.noNotices)
        pushNotices(*_player);
    _player->send(pto::rpc_client_user_login_finish{});
    _player->send(pto::rpc_client_enter_scene{});
    // Cleared last, so that the pushes above still see a first login as one.
    _player->profile.isFirstLogin = false;
}

void Session::on(const pto::rpc_server_heartbeat& /*request*/)
{
    _peer.send(toPackage(pto::rpc_client_ping_response{}));
}

void Session::on(const pto::rpc_server_rank_list& request)
{
    constexpr int BY_HONOR = 1;
    // Any other kind gets the ranking by rounds.
    if (request.kind == BY_HONOR)
        player().send(pto::rpc_client_rank_list{SEASON, honorRanking(_world.players())});
    else
        player().send(pto::rpc_client_rank_list_round{SEASON, roundRanking(_world.players())});
}

void Session::on(const pto::rpc_server_brpc_login& request)
{
    // A session takes one seat at most: once _roomId is set, a further battle login finds no room
    // here and ends the connection.
    BattleRoom* battle = _roomId == 0 ? _world.lobby().findRoom(request.login.roomId) : nullptr;
    if (const auto side = battle ? battle->admit(_peer, request.login) : std::nullopt) {
        _roomId = request.login.roomId;
        _side = *side;
    } else {
        _peer.send(toPackage(pto::rpc_client_brpc_close_reason{REASON_BAD_LOGIN, "no such seat"}));
        _peer.close();
    }
}

void Session::on(const pto::rpc_server_brpc_cmd& request)
{
    // Commands that arrive without a room, such as those still under way when the match ends, are
    // dropped silently. The side comes from the seat, not from the message.
    if (BattleRoom* battle = room())
        battle->onCommands(_side, request.commands);
}

void Session::on(const pto::rpc_server_brpc_proto& request)
{
    if (BattleRoom* battle = room())
        battle->onReport(_side, pto::BattlePhaseMessage::parse(request.text));
}

Player& Session::player() const
{
    if (!_player)
        throw pto::ProtocolError("a request before the login");
    return *_player;
}

BattleRoom* Session::room() const
{
    // Looked up on each call instead of keeping a pointer, because the room can be gone before the
    // session is.
    return _world.lobby().findRoom(_roomId);
}

} // namespace moru::devserver
