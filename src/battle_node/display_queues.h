/// The two queues that thin out damage numbers and bullet bursts. Nothing they do reaches the simulation.
#pragma once

#include "battle_logic/battle_view.h"
#include "battle_node/pending_hits.h"
#include "host/action/scheduler.h"

#include <random>

namespace moru {

class BattleContext;
class BattleNodePool;

/// Flushes at a fixed rate, from its first record until it is destroyed.
class DisplayQueue {
public:
    DisplayQueue(const DisplayQueue&) = delete;
    DisplayQueue& operator=(const DisplayQueue&) = delete;
    virtual ~DisplayQueue() = default;

protected:
    static constexpr double kSecond = 0.05;
    static constexpr std::size_t kMaxFrame = 10;

    explicit DisplayQueue(const BattleContext& battle) : _battle(battle) {}

    void startFlushing();
    virtual void flush() = 0;
    /// From 1 to `max`, and never from the match's generator.
    int draw(int max) { return std::uniform_int_distribution(1, max)(_random); }

    const BattleContext& _battle;

private:
    host::Timer _timer;
    std::minstd_rand _random{std::random_device()()};
};

class DamageFlyNumManager final : public DisplayQueue {
public:
    DamageFlyNumManager(const BattleContext& battle, BattleNodePool& pool) : DisplayQueue(battle), _pool(pool) {}

    void addDamage(const DamageFlyNumRecord& record);

private:
    static constexpr int kRandomValue = 50;

    void flush() override;
    void show(const DamageFlyNumRecord& record);

    BattleNodePool& _pool;
    PendingHits<DamageFlyNumRecord> _pending;
};

class EffectQueueManager final : public DisplayQueue {
public:
    explicit EffectQueueManager(const BattleContext& battle) : DisplayQueue(battle) {}

    void addEffect(const EffectQueueRecord& record);

private:
    static constexpr int kRotation = 360;

    void flush() override;
    void show(const EffectQueueRecord& record);

    PendingHits<EffectQueueRecord> _pending;
    /// By frame. They are shown only along with a frame that has targeted ones.
    std::map<int, std::vector<EffectQueueRecord>> _untargeted;
};

} // namespace moru
