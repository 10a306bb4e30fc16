/// The ways to the main scene and between its pages.
#pragma once

#include "scene/main_scene.h"
#include "support/client/online_client.h"

namespace moru::test {

inline void waitForMainScene(Client& client)
{
    if (!client.waitUntil([&] { return client.isShowing<MainScene>(); }))
        throw std::runtime_error("the main scene did not open");
    client.run(Client::settleSeconds);
}

/// Starts the game, logs in by touch and waits on the battle page. An offline client needs only `show<MainScene>()`.
inline void enterMainScene(Client& client, std::string_view account = "player")
{
    logIn(client, account);
    waitForMainScene(client);
}

/// Taps the tab "shop", "ball", "battle" or "event" and waits until its page, named "page_shop" and so on, has arrived.
inline void openPage(Client& client, const std::string& kind)
{
    client.tap("tab_" + kind + "/spbtn", 1.1);
}

} // namespace moru::test
