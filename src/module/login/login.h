/// The way from the login scene to a logged-in player: connecting, schema, version, login record and heartbeat.
#pragma once

#include "host/action/scheduler.h"
#include "host/device/device.h"
#include "tool/signal.h"

namespace moru {

class Connection;
class LoginData;
class Rpc;
class ServerStubs;
class Shell;

class Login {
public:
    Login(Connection& connection, Rpc& rpc, ServerStubs& server, LoginData& loginData, host::Device& device,
          host::Scheduler& scheduler, const Shell& shell);

    /// The value of gLoginType for a platform.
    static int loginTypeOf(host::DevicePlatform platform);

    /// Opens the game connection and asks for the server's version. When it is open already, only asks again.
    void connect(const std::string& address, int port, const std::string& domain);
    void doLogin();

    /// The account that the player typed.
    std::string gOpenId;
    int gLoginType = 1;

private:
    void onConnected();
    void installPushedSchema(const std::string& text);
    void startHeartbeat();

    Connection& _connection;
    Rpc& _rpc;
    ServerStubs& _server;
    host::Device& _device;
    host::Scheduler& _scheduler;
    const Shell& _shell;
    Subscription _onSchema;
    Subscription _onLoginFinish;
    Subscription _onCloseReason;
    host::Timer _heartbeat;
};

Login& login();

} // namespace moru
