#include "devserver/battle/practice_partner.h"

#include "battle_logic/battle_obj/moru_obj.h"
#include "battle_logic/battle_obj/player_obj.h"

namespace moru::devserver {
namespace {

/// Key frames between two looks at the board.
constexpr int SHORTEST_PAUSE = 6;
constexpr int LONGEST_PAUSE = 20;

} // namespace

std::optional<BattleCommand> PracticePartner::think(const PlayerObj& board)
{
    if (--_keyFramesToWait > 0)
        return std::nullopt;
    _keyFramesToWait = _dice.roll(SHORTEST_PAUSE, LONGEST_PAUSE);
    return chooseMove(board);
}

/// It never looks at which types it holds, which is where a player does better.
std::optional<BattleCommand> PracticePartner::chooseMove(const PlayerObj& board)
{
    const int side = board.getSideIndex();
    const bool canPayForMoru = board.getSp() >= board.getByQXCost();
    if (canPayForMoru && board.hasEmptyCell())
        return BattleCommand::buy(side);
    // Only when the freed cell can be filled again: a merge by itself halves the guns.
    if (canPayForMoru)
        if (const auto merge = chooseMerge(board))
            return merge;

    const int slot = _dice.roll(1, MAX_MORU_TEMPLATE_NUM);
    const MoruObj& moru = *board.getMoruTemplateByIndex(slot);
    if (!moru.isMaxGrade() && board.getSp() >= moru.getUpgradeCost())
        return BattleCommand::upgrade(side, slot);
    return std::nullopt;
}

std::optional<BattleCommand> PracticePartner::chooseMerge(const PlayerObj& board)
{
    std::vector<BattleCommand> merges;
    for (int from = 1; from <= MAX_MORU_NUM; ++from) {
        for (int to = 1; to <= MAX_MORU_NUM; ++to) {
            const MoruObj* source = board.getMoru(from);
            const MoruObj* target = board.getMoru(to);
            if (source && target && source->canOperate(*target) && source->canMerge(*target))
                merges.push_back(BattleCommand::move(board.getSideIndex(), from, to));
        }
    }
    return merges.empty() ? std::nullopt : std::optional(_dice.pick(merges));
}

} // namespace moru::devserver
