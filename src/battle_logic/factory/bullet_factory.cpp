/*
 * Hands out bullets from a stack of spent ones and builds a new one only when the stack is empty.
 * A reused bullet keeps its id; updateData gives it its new shooter and target.
 */
#include "battle_logic/factory/bullet_factory.h"

#include <bit>

namespace moru {

std::unique_ptr<BulletObj> BulletFactory::createObj(MoruObj& from, MonsterObj& target)
{
    std::unique_ptr<BulletObj> bullet;
    if (_bulletCache.empty()) {
        bullet = std::make_unique<BulletObj>(from, ++_currentId);
        // Room for every bullet made, so that taking one back never allocates.
        _bulletCache.reserve(std::bit_ceil(static_cast<std::size_t>(_currentId - START_ID)));
    } else {
        bullet = std::move(_bulletCache.back());
        _bulletCache.pop_back();
    }
    bullet->updateData(from, target);
    return bullet;
}

void BulletFactory::recycle(std::unique_ptr<BulletObj> bullet)
{
    // Ids made here start at START_ID + 1, so a lower or equal id marks an object that this pool
    // did not make.
    if (bullet->getId() > START_ID)
        _bulletCache.push_back(std::move(bullet));
}

void BulletFactory::cleanUp()
{
    _bulletCache.clear();
    _currentId = START_ID;
}

} // namespace moru
