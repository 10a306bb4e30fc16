/// The opponent or ally of a player who finds nobody else. It has no more than a player has: the same SP, the view of
/// its own board, and one legal move every second or two.
#pragma once

#include "battle_logic/battle_command.h"
#include "devserver/base/dice.h"

#include <optional>

namespace moru {
class PlayerObj;
}

namespace moru::devserver {

class PracticePartner {
public:
    explicit PracticePartner(unsigned seed) : _dice(seed) {}

    /// Called once a key frame with the partner's own board.
    std::optional<BattleCommand> think(const PlayerObj& board);

private:
    std::optional<BattleCommand> chooseMove(const PlayerObj& board);
    std::optional<BattleCommand> chooseMerge(const PlayerObj& board);

    Dice _dice;
    int _keyFramesToWait = 5;
};

} // namespace moru::devserver
