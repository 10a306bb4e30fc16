/// The pool of a match's bullets, which are by far its most numerous objects.
#pragma once

#include "battle_logic/battle_obj/bullet_obj.h"

#include <memory>
#include <vector>

namespace moru {

class BulletFactory {
public:
    /// A spent bullet if there is one, else a new one with the next id.
    std::unique_ptr<BulletObj> createObj(MoruObj& from, MonsterObj& target);
    /// Takes a spent bullet back. A shell is dropped.
    void recycle(std::unique_ptr<BulletObj> bullet);
    void cleanUp();

private:
    static constexpr int START_ID = 10000;

    std::vector<std::unique_ptr<BulletObj>> _bulletCache;
    int _currentId = START_ID;
};

} // namespace moru
