/// Loads what the field of a match will show, so that no file is first read in mid-fight.
#pragma once

namespace moru {

struct BattleInfo;

/// For the wait scene: the pictures, effects and particles of the field, and the moru of both decks.
/// They stay on the graphics card until `releaseBattleField`.
void preloadBattleField(const BattleInfo& info);
/// When the match is over, or did not begin.
void releaseBattleField();

} // namespace moru
