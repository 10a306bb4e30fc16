/// A player's board in a co-operative match: its moru also reach the lane that both players share.
#pragma once

#include "battle_logic/battle_obj/player_obj.h"

namespace moru {

class CoPlayerObj final : public PlayerObj {
public:
    /// The battle manager owns and walks the common lane.
    CoPlayerObj(BattleContext& battle, int side, MonsterLane& commonLane);

    /// The shared monster wins a tie.
    MonsterObj* getMaxHpMonster() override;
    MonsterObj* getRandomMonster() override;

private:
    void updateMonster() override;
    std::span<const MonsterPtr> getTargetList() const override { return _allMonsterList; }
    bool isWaitingForClean() override { return getBattle().getMonsterSource().isMonsterBornOver(); }

    MonsterLane& _commonLane;
    /// The common lane as it stood after this board's monster pass, then the own lane.
    std::vector<MonsterPtr> _allMonsterList;
};

} // namespace moru
