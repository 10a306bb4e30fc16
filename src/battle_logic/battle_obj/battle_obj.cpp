/*
 * Binds an object to a board, its match and a side; setContext swaps only board and side, so the
 * new board must belong to the same match.
 */
#include "battle_logic/battle_obj/battle_obj.h"

#include "battle_logic/battle_obj/player_obj.h"

namespace moru {

BattleObj::BattleObj(PlayerObj& board) : BattleObj(board, board.getSideIndex()) {}

BattleObj::BattleObj(PlayerObj& board, int side) : _context(&board), _battle(&board.getBattle()), _sideIndex(side) {}

void BattleObj::setContext(PlayerObj& board)
{
    _context = &board;
    _sideIndex = board.getSideIndex();
}

} // namespace moru
