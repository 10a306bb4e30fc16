#include "test_match.h"

#include <cstdlib>
#include <new>

namespace {
thread_local long allocations = 0;
}

// Replaced for this whole test program, to count. Inlined, g++ would take them for a mismatched pair.
[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept
{
    ++allocations;
    return std::malloc(size == 0 ? 1 : size);
}

[[gnu::noinline]] void* operator new(std::size_t size)
{
    void* memory = operator new(size, std::nothrow);
    if (!memory)
        throw std::bad_alloc();
    return memory;
}

[[gnu::noinline]] void operator delete(void* memory) noexcept
{
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t /*size*/) noexcept
{
    std::free(memory);
}

namespace moru::test {
namespace {

/// Counts what a match creates. A bullet taken from the pool is not created, so most frames with shots count as quiet.
class CreationCounter final : public ArenaView {
public:
    long count(const BattleManager& battle)
    {
        for (const int side : SIDES)
            for (const MonsterObj& monster : battle.getMonsterMgr().getMonsters(side))
                countIfNew(_lastMonsterId[toIndex(side)], monster.getId());
        return _created;
    }

private:
    /// No message tells of a new status, so every hit of a type that can leave one counts.
    struct StatusHitView final : BulletView {
        long* created = nullptr;

        void onHit(const MonsterObj& /*target*/) override { ++*created; }
    };

    void countIfNew(int& lastId, int id)
    {
        if (id > lastId) {
            lastId = id;
            ++_created;
        }
    }

    std::nullptr_t countOne()
    {
        ++_created;
        return nullptr;
    }

    MoruView* addMoru(const MoruObj& /*moru*/) override { return countOne(); }
    BulletView* addSpecialBullet(const BulletObj& /*shell*/) override { return countOne(); }
    CreatureView* addCreature(const BaseCreatureObj& /*creature*/) override { return countOne(); }

    BulletView* addBullet(const BulletObj& bullet) override
    {
        constexpr std::array STATUS_TYPES{4, 9, 21, 23, 28};
        countIfNew(_lastBulletId, bullet.getId());
        _statusHits.created = &_created;
        return std::ranges::count(STATUS_TYPES, bullet.getType()) > 0 ? &_statusHits : nullptr;
    }

    long _created = 0;
    int _lastBulletId = 0;
    std::array<int, 2> _lastMonsterId{};
    StatusHitView _statusHits;
};

TEST_P(FixtureMatch, AFrameThatCreatesNothingAllocatesNothing)
{
    CreationCounter counter;
    const auto battle = BattleManager::create(_match.info, _match.keyFrames);
    for (const int side : SIDES)
        battle->setArena(side, counter);

    int quietFrames = 0;
    for (long created = 0, allocated = allocations; replayFrame(*battle, _match.maxFrames); allocated = allocations) {
        const long nowCreated = counter.count(*battle);
        if (std::exchange(created, nowCreated) != nowCreated)
            continue;
        ++quietFrames;
        ASSERT_EQ(allocations - allocated, 0) << "frame " << battle->getFrameCount();
    }
    EXPECT_GT(quietFrames, battle->getFrameCount() / 4);
}

} // namespace
} // namespace moru::test
