/// A seeded player who taps and drags at random over the real client: on the buttons that are shown, anywhere on the
/// screen, and into the text fields. It watches for a screen on which no input can do anything any more.
#pragma once

#include "support/client/client.h"

#include <chrono>
#include <deque>
#include <map>
#include <random>

namespace moru::test {

class RandomPlayer {
public:
    /// Input that stays dead this long, in game time, is taken for a screen that will never answer again.
    static constexpr double deadSeconds = 30;
    /// How many times as fast as real time the server sends a match's key frames.
    static constexpr int matchSpeed = 20;

    RandomPlayer(Client& client, std::uint64_t seed) : _client(client), _dice(seed) {}

    /// One tap, drag, wait or bit of typing, then the time it takes to settle. Throws when input has stayed dead.
    void act();

    /// The nodes a player could press now: shown, listening, on the screen, and the first to be offered a touch at
    /// their centre. Whatever covers almost the whole screen (a pop-up's backdrop) is left out.
    std::vector<host::Node*> buttons() const;
    bool hasButtons() const;

    /// The last inputs, oldest first, for the report of a failure.
    std::string lastInputs() const;
    /// How often each scene and pop-up was seen, by name.
    const std::map<std::string, int>& seen() const { return _seen; }

private:
    void tapButton();
    void tapAnywhere();
    void dragAnywhere();
    void typeSomething();
    void idle();
    /// Steps through the settling time, counting how long input stays dead.
    void settle(double seconds);
    void note(std::string input);
    void noteScreen();
    host::Vec2 anywhere();
    double uniform(double from, double to) { return std::uniform_real_distribution<double>(from, to)(_dice); }

    Client& _client;
    std::mt19937_64 _dice;
    std::deque<std::string> _lastInputs;
    std::map<std::string, int> _seen;
    std::string _screen;
    double _deadFor = 0;
    bool _isDead = false;
    long _frame = 0;
    std::chrono::steady_clock::time_point _deadSince;
};

/// A number from the environment, or the fallback.
std::uint64_t fromEnvironment(const char* name, std::uint64_t fallback);

} // namespace moru::test
