/// What the command line can change about the development server.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace moru::devserver {

struct Options {
    /// Serves both the game and the battle connections. 0 takes any free port.
    int port = 15010;
    std::filesystem::path keyFolder;

    /// The seed of every match and of the server's own draws. Without one, each run differs.
    std::optional<int> seed;
    int roundSeconds = 120;
    int startSp = 100;
    int startHp = 3;
    /// How long a player searches before the practice partner joins.
    double partnerDelaySeconds = 3;
    /// Key frames go out this many times as fast; clients catch up by running several frames a tick.
    int speed = 1;
    /// How long a day of missions, offers and co-operative plays lasts.
    int daySeconds = 24 * 60 * 60;

    /// No advert and no update notes, which would open over the main scene.
    bool noNotices = false;
    /// Where each finished match is written as "match-<room>.json" for moru_replay. Empty for nowhere.
    std::filesystem::path matchFolder;
    /// The account whose battle messages are held back and sent in bursts.
    std::string laggingAccount;
    int burstMilliseconds = 2000;
};

} // namespace moru::devserver
