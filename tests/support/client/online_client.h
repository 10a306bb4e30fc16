/// The real client with a real moru_devserver of its own.
#pragma once

#include "support/client/client.h"
#include "support/dev_server_process.h"

namespace moru::test {

/// Starts the game and logs in by touch. Returns when the login scene has been left.
inline void logIn(Client& client, std::string_view account)
{
    client.game().startup();
    client.waitFor("editAccount");
    client.type("editAccount", account);
    client.tap("spbtnLogin", 0);
    if (!client.waitUntil([&] { return !client.has("editAccount"); }))
        throw std::runtime_error("the login was not answered");
}

struct OnlineClient {
    explicit OnlineClient(const std::vector<std::string>& serverOptions = {"--no-notices"}, GameOptions options = {})
        : server(serverOptions), client(std::move(options))
    {}

    DevServerProcess server;
    Client client;
};

} // namespace moru::test
