/// A co-operative match: numbered waves without a boss stage, and a lane that both players defend.
#pragma once

#include "battle_logic/manager/battle_manager.h"

namespace moru {

/// Made by BattleManager::create.
class CoBattleManager final : public BattleManager {
public:
    /// The monsters on the shared part of the road, farthest first.
    MonsterRange<const MonsterObj> getCommonMonsterList() const;
    /// Attaches a copy of the status to each of them that is alive.
    void updateCommonMonsterList(const DisposableStatus& status);

private:
    friend class BattleManager;
    using BattleManager::BattleManager;

    std::unique_ptr<PlayerObj> makeBoard(int side) override;
    std::unique_ptr<WaveManager> makeWaves(PlayerObj& first, PlayerObj& second) override;
    std::optional<int> beginRound() override;
    void updatePerFrame() override;

    MonsterLane _commonLane;
};

} // namespace moru
