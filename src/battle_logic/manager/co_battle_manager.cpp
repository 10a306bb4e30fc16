/*
 * Fills the base class's hooks for a co-operative match: co-operative boards and waves, with the
 * one lane held here handed to each board as it is made. The lane is emptied when a round begins
 * and updated each frame ahead of the base class's own frame work.
 */
#include "battle_logic/manager/co_battle_manager.h"

#include "battle_logic/battle_obj/co_player_obj.h"

namespace moru {

MonsterRange<const MonsterObj> CoBattleManager::getCommonMonsterList() const
{
    return MonsterRange<const MonsterObj>(_commonLane.getEntries());
}

void CoBattleManager::updateCommonMonsterList(const DisposableStatus& status)
{
    // The status passed in is only a template: each living monster gets its own clone.
    for (MonsterObj& monster : MonsterRange<MonsterObj>(_commonLane.getEntries()))
        if (!monster.isDie())
            DisposableStatus::attachHost(status.clone(), monster);
}

std::unique_ptr<PlayerObj> CoBattleManager::makeBoard(int side)
{
    return std::make_unique<CoPlayerObj>(*this, side, _commonLane);
}

std::unique_ptr<WaveManager> CoBattleManager::makeWaves(PlayerObj& first, PlayerObj& second)
{
    return std::make_unique<CoMonsterManager>(first, second);
}

std::optional<int> CoBattleManager::beginRound()
{
    _commonLane.clear();
    return std::nullopt;
}

void CoBattleManager::updatePerFrame()
{
    _commonLane.update();
    BattleManager::updatePerFrame();
}

} // namespace moru
