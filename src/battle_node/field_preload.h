/// Loads what the field of a match will show, so that no file is first read in mid-fight.
#pragma once

namespace moru {

struct BattleInfo;

/// For the wait scene: the pictures, effects and particles of the field, and the moru of both decks.
void preloadBattleField(const BattleInfo& info);

} // namespace moru
