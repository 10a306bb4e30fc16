/*
 * Leads the client through the handshake with the game server. Once connect() has a connection,
 * onConnected() installs the built-in schema and sends the version request; doLogin() is a
 * separate step for the caller. The answers arrive through the subscriptions made in the
 * constructor: a pushed schema is installed, a finished login starts the heartbeat, and a close
 * reason is logged.
 */
#include "module/login/login.h"

#include "module/network/connect.h"
#include "module/network/rpc.h"
#include "module/network/rpc_schema_table.h"
#include "module/network/server_stubs.h"
#include "module/pto_data/login_data.h"
#include "module/shell/shell.h"
#include "tool/logger.h"
#include "tool/settings.h"

namespace moru {
namespace {

constexpr double HEARTBEAT_SECONDS = 55;

} // namespace

Login::Login(Connection& connection, Rpc& rpc, ServerStubs& server, LoginData& loginData, host::Device& device,
             host::Scheduler& scheduler, const Shell& shell)
    : _connection(connection), _rpc(rpc), _server(server), _device(device), _scheduler(scheduler), _shell(shell)
{
    // The callbacks capture this, so they must not run after the object is gone; the subscriptions
    // are members for that reason.
    _onSchema = loginData.regPtoCallBack<pto::rpc_client_update_pto_str>(
        [this](const auto& message) { installPushedSchema(message.schema.text); });
    _onLoginFinish = loginData.regPtoCallBack<pto::rpc_client_user_login_finish>([this] { startHeartbeat(); });
    _onCloseReason = loginData.regPtoCallBack<pto::rpc_client_close_reason>([](const auto& message) {
        gLogger::info("close reason:", message.reason.toLogText(), message.message.toLogText());
    });
}

int Login::loginTypeOf(host::DevicePlatform platform)
{
    switch (platform) {
    case host::DevicePlatform::Android:
        return 2;
    case host::DevicePlatform::Ios:
        return 3;
    default:
        return 1;
    }
}

void Login::connect(const std::string& address, int port, const std::string& domain)
{
    // On this path the address, port and domain are ignored.
    if (_connection.isConnecting()) {
        onConnected();
        return;
    }
    // Set before connecting, so that even a connection completed inside connect() is reported.
    _connection.setConnectCB([this] { onConnected(); });
    _connection.connect(address, port, domain);
}

void Login::doLogin()
{
    // gOpenId and gLoginType must be set before this point. A udid in the settings takes
    // precedence over the device's own.
    const Settings& values = settings();
    _server.send(pto::rpc_server_login{{
        .openid = gOpenId,
        .accessToken = values.gAccessToken,
        .platform = gLoginType,
        .authType = values.gAuthType,
        .hostid = values.gHostid,
        .udid = values.gUdid.empty() ? _device.getOpenUDID() : values.gUdid,
        .channel = values.LOGIN_CHANNEL_ID,
        .internalToken = values.gInternalToken,
        .ip = _shell.clientIp(),
        .clientProp = {.engineVersion = "3.17.2.0.0", .isHD = 1, .scriptVersion = "gVersion"},
    }});
}

void Login::onConnected()
{
    gLogger::info("login", "onConnected!!!");
    // The schema goes in before the first request, and again each time this runs, even after a
    // pushed one was installed.
    _rpc.updatePto(pto::rpc_schema_table());
    gLogger::info("try rpc_server_version");
    // The protocol has these texts themselves, not the values that they name.
    _server.send(pto::rpc_server_version{"VekGetAppVersion()", "gVersion", "getPtoVersion()", "VekGetChannelID()"});
}

void Login::installPushedSchema(const std::string& text)
{
    gLogger::info("updatePto!!!!!");
    try {
        // A text that readSchema() refuses never reaches updatePto(), so the schema in use stays.
        _rpc.updatePto(pto::readSchema(text));
    } catch (const pto::ProtocolError& error) {
        gLogger::error("the pushed schema is refused:", error.what());
    }
}

void Login::startHeartbeat()
{
    // The login can finish more than once, and a second timer would double the heartbeats.
    if (_heartbeat.isActive())
        return;
    _heartbeat = _scheduler.every(HEARTBEAT_SECONDS, [this] {
        gLogger::debug("prepare rpc_server_heartbeat_pto", _device.time(), _shell.gEnterForegroundTS());
        _server.send(pto::rpc_server_heartbeat{});
    });
}

} // namespace moru
