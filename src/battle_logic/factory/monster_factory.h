/// Builds monsters and bosses, numbers them, and keeps the registry of those that have not ended.
#pragma once

#include "battle_logic/battle_obj/monster_lane.h"

#include <array>
#include <vector>

namespace moru {

class MonsterFactory {
public:
    /// The board's side hands out the id: 10001, 10002, ... or 20001, 20002, ..., never twice in a match.
    MonsterPtr createObj(PlayerObj& board, MONSTER_TYPE type);

    const MonsterObj* getMonster(int id) const;
    /// A side's monsters by ascending id, those still waiting to enter the road included.
    MonsterRange<const MonsterObj> getMonsters(int side) const;

    void removeMonster(const MonsterObj& monster);
    /// Removes every monster, without any reward.
    void clearMonsters();

private:
    struct SideRegistry {
        int lastId;
        std::vector<MonsterPtr> monsters;
    };

    std::array<SideRegistry, 2> _sides{{{10000, {}}, {20000, {}}}};
};

} // namespace moru
