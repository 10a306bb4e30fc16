/// The field of one match: the board art, the two arenas, and the pools and display queues that their nodes share.
#pragma once

#include "battle_logic/battle_view.h"
#include "ui/base/base_layer.h"
#include "ui/battle_scene/battle_ui_layer.h"

#include <memory>

namespace moru {

class Arena;
class BattleManager;
class BattleNodePool;
class DamageFlyNumManager;
class EffectQueueManager;
struct ArenaParents;
struct DamageRoom;

/// The field of a duel. The scene gives each side its arena with the manager's `setArena`, passes the listener's two
/// kinds of record on, and calls the manager's `cleanUp` when it leaves. The field only ever reads the match.
class BattleMapLayer : public BaseLayer {
public:
    /// The match must last for as long as the layer is in the scene.
    BattleMapLayer(const BattleManager& battle, PanelFloors floors);
    ~BattleMapLayer() override;

    /// The viewer's side, or the far one.
    ArenaView& getArena(bool isSelf) const;

    void addDamage(const DamageFlyNumRecord& record);
    void addEffect(const EffectQueueRecord& record);

    /// Each side's monsters gather into its boss, which then goes to the start of the road and reports "bossReady".
    /// Only nodes move. It does nothing unless the match is waiting for its boss stage.
    void doBossBornEffect();

protected:
    virtual std::unique_ptr<Arena> createArena(const ArenaParents& parents, BattleNodePool& pool, bool isSelf,
                                               const DamageRoom& damageRoom) const;
    virtual std::string_view getBoardLayout() const { return "node_arena.csb"; }

    void initUI() override;
    /// Releases the pools and stops the queues, when the layer leaves the scene.
    void cleanUp() override;

private:
    std::unique_ptr<Arena> addSide(const ArenaParents& parents, bool isSelf);

    const BattleManager& _battle;
    const PanelFloors _floors;
    std::unique_ptr<BattleNodePool> _pool;
    std::unique_ptr<Arena> _selfArena;
    std::unique_ptr<Arena> _opponentArena;
    std::unique_ptr<DamageFlyNumManager> _damageQueue;
    std::unique_ptr<EffectQueueManager> _effectQueue;
};

/// The field of a co-operative match, whose far side is mirrored instead of turned.
class CoBattleMapLayer final : public BattleMapLayer {
public:
    using BattleMapLayer::BattleMapLayer;

private:
    std::unique_ptr<Arena> createArena(const ArenaParents& parents, BattleNodePool& pool, bool isSelf,
                                       const DamageRoom& damageRoom) const override;
    std::string_view getBoardLayout() const override { return "node_co_arena.csb"; }
};

} // namespace moru
