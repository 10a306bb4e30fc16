/// Lists of monsters: the ordered lanes of the road, and the marks that traps keep on the monsters they have met.
#pragma once

#include "battle_logic/battle_obj/monster_obj.h"

#include <algorithm>
#include <span>
#include <vector>

namespace moru {

/// The monsters of a list that have not ended, in list order. Monsters may end while it is walked.
template <class Monster>
class MonsterRange {
public:
    class Iterator {
    public:
        explicit Iterator(std::span<const MonsterPtr> rest) : _rest(rest) { skipEnded(); }

        Monster& operator*() const { return *_rest.front(); }
        bool operator==(std::default_sentinel_t /*end*/) const { return _rest.empty(); }

        Iterator& operator++()
        {
            _rest = _rest.subspan(1);
            skipEnded();
            return *this;
        }

    private:
        void skipEnded()
        {
            while (!_rest.empty() && _rest.front()->hasEnded())
                _rest = _rest.subspan(1);
        }

        std::span<const MonsterPtr> _rest;
    };

    explicit MonsterRange(std::span<const MonsterPtr> entries) : _entries(entries) {}

    Iterator begin() const { return Iterator(_entries); }
    std::default_sentinel_t end() const { return {}; }
    bool empty() const { return begin() == end(); }

private:
    std::span<const MonsterPtr> _entries;
};

/// Null for a monster that has ended.
inline MonsterObj* ifExisting(const MonsterPtr& monster)
{
    return monster && !monster->hasEnded() ? monster.get() : nullptr;
}

/// The monsters on a stretch of road, farthest first as of the last pass; later arrivals stand at the end. A monster
/// that ended keeps its entry until the next pass, and that entry still counts in a random choice of target.
class MonsterLane {
public:
    /// Room for a crowded road from the start, so that walking onto it allocates nothing.
    static constexpr std::size_t RESERVED = 256;

    MonsterLane();

    std::span<const MonsterPtr> getEntries() const { return _monsterList; }
    /// The strongest of the last pass, the earlier of equals. It may have died since.
    MonsterObj* getMaxHpMonster() const { return _maxHpMonster.get(); }

    void add(MonsterPtr monster) { _monsterList.push_back(std::move(monster)); }
    void clear();

    /// Walks every monster one frame and orders the lane anew. A monster added meanwhile waits for the next pass.
    void update();
    /// The pass of a player's own part of the co-operative road: a monster added meanwhile walks at once, and one
    /// that has left the part moves on to `commonLane`.
    void updateAndHandOver(MonsterLane& commonLane);

private:
    static bool walk(MonsterObj& monster);
    void insertNextFrameMonsterList(const MonsterPtr& monster);
    void finishPass();

    // The new order is built aside: a bomb that goes off during a pass searches the list as it stood.
    std::vector<MonsterPtr> _monsterList;
    std::vector<MonsterPtr> _nextFrameMonsterList;
    MonsterPtr _maxHpMonster;
};

/// A count for each monster that a trap or an afterimage has met.
class MonsterMarks {
public:
    MonsterMarks() { _marks.reserve(RESERVED); }

    /// Returns how often the monster has now been marked.
    int mark(MonsterObj& monster);

    /// Forgets the monsters for which `release` answers true.
    template <class Release>
    void releaseIf(Release release)
    {
        std::erase_if(_marks, [&](const Mark& mark) { return release(*mark.monster); });
    }

    void clear() { _marks.clear(); }

private:
    static constexpr std::size_t RESERVED = 64;

    struct Mark {
        MonsterPtr monster;
        int count = 0;
    };

    std::vector<Mark> _marks;
};

} // namespace moru
