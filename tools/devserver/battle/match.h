/// The server's own run of a match. It plays each key frame as it goes out, and so knows when the clients will reach a
/// boss entry, a new round or the end, without having to trust them.
#pragma once

#include "battle_logic/battle_command.h"
#include "battle_logic/battle_info.h"

#include <memory>
#include <vector>

namespace moru {
class BattleManager;
class PlayerObj;
} // namespace moru

namespace moru::devserver {

class Match {
public:
    explicit Match(const BattleInfo& info);
    ~Match();
    Match(const Match&) = delete;
    Match& operator=(const Match&) = delete;

    /// Adds the next key frame and runs every frame that a client could run with it.
    void addKeyFrame(const std::vector<int>& commands);
    /// Goes on from the boss entry.
    void beginBossStage();

    const BattleInfo& info() const;
    int keyFrameCount() const { return _keyFrames.keyFrameCount(); }
    int round() const;
    bool isAtBossEntry() const;
    std::optional<int> loser() const;
    const PlayerObj& board(int side) const;

    /// The match so far, as moru_replay reads it.
    std::string toMatchFile() const;

private:
    void runFrames();

    KeyFrameList _keyFrames;
    std::unique_ptr<BattleManager> _battle;
};

} // namespace moru::devserver
