/// The real client and server under a long, seeded run of random input, and over many matches in a row.
/// MORU_SOAK_SEED and MORU_SOAK_INPUTS set the random run, and MORU_SOAK_TRACE prints each of its inputs. The matches
/// in a row take minutes, and are played only when MORU_SOAK_MATCHES says how many.

#include "scene/battle_scene.h"
#include "scene/login_scene.h"
#include "soak/random_player.h"
#include "support/client/main_scene.h"
#include "ui/base/base_pop_layer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <string_view>

namespace moru::test {
namespace {

/// Short matches that end by themselves: one life, short rounds.
const std::vector<std::string> shortMatches{"--round-seconds", "8", "--start-hp", "1"};

TEST(Soak, RandomPlayerKeepsTheGameAlive)
{
    const std::uint64_t seed = fromEnvironment("MORU_SOAK_SEED", 1);
    const std::uint64_t inputs = fromEnvironment("MORU_SOAK_INPUTS", 1000);
    // Notices stay on, for their pop-ups; days are short, so that offers and missions run out under the player; the
    // partner comes at once, before the player has had the time to cancel the search.
    std::vector<std::string> serverOptions = shortMatches;
    serverOptions.insert(serverOptions.end(), {"--day-seconds", "300", "--start-sp", "400", "--partner-delay", "0",
                                               "--speed", std::to_string(RandomPlayer::matchSpeed)});
    DevServerProcess server(serverOptions);

    auto client = std::make_unique<Client>();
    logIn(*client, "soak");
    auto player = std::make_unique<RandomPlayer>(*client, seed);
    std::uint64_t done = 0;
    try {
        for (; done < inputs; ++done) {
            // A player who leaves the game starts it again.
            if (client->game().isExit()) {
                player.reset();
                client = std::make_unique<Client>();
                logIn(*client, "soak");
                player = std::make_unique<RandomPlayer>(*client, seed + done);
            }
            player->act();
            if ((done + 1) % 1000 == 0)
                std::cout << done + 1 << " inputs" << std::endl;
        }
    } catch (const std::exception& error) {
        FAIL() << error.what() << "\nafter " << done << " inputs of seed " << seed << "; the last ones:\n"
               << player->lastInputs();
    }

    std::cout << "seed " << seed << ", " << done << " inputs; screens seen:\n";
    for (const auto& [screen, times] : player->seen())
        std::cout << "  " << times << "  " << screen << '\n';
}

/// A size from the status of this process, in kilobytes: "VmRSS" is the resident set, "VmHWM" its peak.
long statusKilobytes(std::string_view field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field) && line.size() > field.size() && line[field.size()] == ':')
            return std::stol(line.substr(field.size() + 1));
    return 0;
}

long residentKilobytes()
{
    return statusKilobytes("VmRSS");
}

/// From the battle page into a duel with the practice partner, buying at every chance until it ends, and back.
void playDuel(Client& client)
{
    client.tap("spbtnCompeting");
    client.tap("imgbtnMatch");
    if (!client.waitUntil([&] { return client.isShowing<BattleScene>() && client.has("spbtnBuy"); }, 60))
        throw std::runtime_error("the duel did not start");
    if (!client.waitUntil(
            [&] {
                if (client.has("spbtnBuy") && !client.has("imgbtnOK"))
                    client.tap("spbtnBuy", 0.1);
                return client.has("imgbtnOK");
            },
            240))
        throw std::runtime_error("the duel did not end");
    client.tap("imgbtnOK");
    if (!client.waitUntil(
            [&] {
                if (client.isShowing<MainScene>())
                    return true;
                // Rewards and the result ask for a tap or two.
                if (client.has("imgbtnOK"))
                    client.tap("imgbtnOK", 0.6);
                else
                    client.tapAt({20, 20}, 0.6);
                return false;
            },
            60))
        throw std::runtime_error("the duel did not lead back to the main scene");
    waitForMainScene(client);
    while (BasePopLayer::getCurPopLayerNum() > 0)
        client.tapAt({20, 20}, 0.6);
}

TEST(Soak, MatchesInARowKeepMemory)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizers' own bookkeeping grows with every allocation";
#endif
    const std::uint64_t matches = fromEnvironment("MORU_SOAK_MATCHES", 0);
    if (matches == 0)
        GTEST_SKIP() << "MORU_SOAK_MATCHES=20 plays them";
    std::vector<std::string> serverOptions = shortMatches;
    serverOptions.insert(serverOptions.end(), {"--speed", "3", "--no-notices"});
    OnlineClient online(serverOptions);
    Client& client = online.client;
    // Drawn as on a desktop, so that the pictures and the cache that keeps them for a while are counted too.
    client.drawEveryFrame();
    enterMainScene(client);

    long afterThird = 0;
    for (std::uint64_t match = 1; match <= matches; ++match) {
        playDuel(client);
        const long resident = residentKilobytes();
        std::cout << "after match " << match << ": " << resident / 1024.0 << " MB resident (peak "
                  << statusKilobytes("VmHWM") / 1024.0 << " MB), " << host::Node::liveCount() << " nodes" << std::endl;
        if (match == 3)
            afterThird = resident;
    }
    const long afterLast = residentKilobytes();
    EXPECT_LT(afterLast, 350 * 1024);
    if (matches >= 3) {
        EXPECT_LE(afterLast, afterThird * 105 / 100) << "after the third match: " << afterThird << " kB";
    }
}

} // namespace
} // namespace moru::test
