/// A player of whole matches by touch: one real client in a process of its own, paced by the wall clock, which writes
/// down what it saw of each match so that the test can compare it with the other player and with a replay.
#pragma once

#include "battle_logic/battle_command.h"
#include "battle_logic/battle_info.h"
#include "support/client/client.h"
#include "tool/signal.h"

#include <chrono>
#include <filesystem>
#include <set>

namespace moru {
class BaseBattleScene;
class BattleManager;
} // namespace moru

namespace moru::test {

/// Notes that the players and the test leave for each other in a shared folder, one file a note.
class NoteBoard {
public:
    explicit NoteBoard(std::filesystem::path folder) : _folder(std::move(folder)) {}

    void write(const std::string& name, std::string_view text) const;
    /// Nothing while that note has not been written.
    std::optional<std::string> read(const std::string& name) const;
    std::vector<std::string> readLines(const std::string& name) const;

private:
    std::filesystem::path _folder;
};

class TouchPlayer {
public:
    /// `drawSeconds` is the time between two drawn frames, which sets how fast this player's device is.
    TouchPlayer(Client& client, std::string account, double drawSeconds, const NoteBoard& notes);

    const std::string& account() const { return _account; }
    Client& client() { return _client; }

    /// Logs in by touch and waits on the main scene.
    void enterMainScene();
    /// Draws one frame, no sooner than the device would.
    void step();
    /// Throws, naming `what`, when the condition does not hold in time.
    void waitUntil(const std::function<bool()>& condition, const std::string& what, double seconds = 60);
    host::Node& waitFor(std::string_view path, double seconds = 30);
    void tap(std::string_view path);
    /// The note of the other player, once written.
    std::string awaitNote(const std::string& name, double seconds = 60);
    bool hasNote(const std::string& name) const { return _notes.read(name).has_value(); }
    void note(const std::string& name, std::string_view text) const { _notes.write(_account + "." + name, text); }

    // The ways into a match, from the battle page.
    void searchDuel();
    /// Gives the code of the room.
    int createFriendRoom(BATTLE_TYPE type);
    void joinFriendRoom(BATTLE_TYPE type, int code);

    // In a match.
    void waitForBattle();
    bool isInBattle() const;
    const BaseBattleScene& battleScene() const;
    const BattleManager& battle() const;
    /// Buys, merges and upgrades by touch while the match allows it, until the condition holds.
    void playUntil(const std::function<bool()>& condition, const std::string& what, double seconds = 120);
    /// Whether a buy, a merge and an upgrade of this player have come back from the server in a key frame.
    bool hasPlayedEveryTouch();
    /// Plays until a result or a final message shows.
    void playToTheEnd(double seconds = 180);
    /// Leaves the board alone until a result or a final message shows.
    void waitForTheEnd(double seconds = 180);
    /// Leaves the final message or the result by its OK button, twice for a winner, and waits on the main scene. A tap
    /// beside each pop-up comes first, and must change nothing. Match n leaves the notes "trace-<n>" (the state line of
    /// every key frame played), "win-<n>" (1 or 0, once a result showed) and "message-<n>" (its text, if one showed).
    void leaveResult();
    void concede();

    /// Nodes, touch listeners and timers on an empty scene, after which the main scene is shown again. Written as note
    /// "leftovers-<n>" after match n, or "leftovers-0" before the first.
    void countLeftovers();

private:
    /// One touch that moves the match on, if the board offers one and input is on. True when it did something.
    bool act();
    bool tryMerge();
    void traceFrames();
    void writeMatchNotes();

    Client& _client;
    std::string _account;
    double _drawSeconds;
    const NoteBoard& _notes;
    std::chrono::steady_clock::time_point _lastStep = std::chrono::steady_clock::now();
    double _sinceAction = 0;
    int _actionTurn = 0;
    std::set<CMD_ACTION> _playedActions;
    int _keyFramesSeen = 0;

    const BaseBattleScene* _tracedScene = nullptr;
    Subscription _onFrame;
    std::vector<std::string> _trace;
    int _matches = 0;
};

/// Runs a player in a process of its own. The process fails with a message on standard error when the script throws.
int playInOwnProcess(const std::string& account, double drawSeconds, const NoteBoard& notes,
                     const std::function<void(TouchPlayer&)>& script);

} // namespace moru::test
