/// Replays a match file and describes a match's state in one line, so that two runs can be compared.
#pragma once

#include "battle_logic/manager/battle_manager.h"
#include "replay/match_file.h"

#include <iosfwd>
#include <string>

namespace moru {

/// "frame=500 round=1 seed=4489 | hp=3 sp=120 ... | hp=3 ...", without a newline.
std::string getStateLine(const BattleManager& battle);
/// "end frame=7322 loser=1"; the loser is 0 while nobody has lost.
std::string getEndLine(const BattleManager& battle);

/// Runs one frame; false, with none run, when a side has lost or the frame count has reached `maxFrames`.
inline bool replayFrame(BattleManager& battle, int maxFrames)
{
    return battle.getFrameCount() < maxFrames && battle.onSimulatePerFrame();
}

/// Writes the state line of every frame that is a multiple of `every`, that of the last frame, and the end line.
void writeTrace(const MatchFile& match, int every, std::ostream& out);

} // namespace moru
