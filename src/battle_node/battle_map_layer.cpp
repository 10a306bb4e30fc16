/*
 * Builds the two sides of the battlefield and passes damage and effect records on to the display
 * queues. Setup hangs three nodes at the battle centre, in which each side places its roots and
 * its board art. Arenas can be looked up only after that setup. When a boss stage is pending, the
 * ordinary monsters of each side are drawn together while its boss is shown.
 */
#include "battle_node/battle_map_layer.h"

#include "battle_logic/battle_obj/monster_obj.h"
#include "battle_logic/manager/battle_manager.h"
#include "battle_node/arena.h"
#include "battle_node/battle_node_pool.h"
#include "battle_node/display_queues.h"
#include "battle_node/monster.h"
#include "host/action/actions.h"
#include "host/layout/layout.h"
#include "module/pto_data/battle_data.h"
#include "ui/tool/res_path_tool.h"
#include "ui/tool/screen_tool.h"

namespace moru {
namespace {

namespace Z_ORDER {
// MAP ranks the board art inside the bottom node, below the arena roots; the other three rank the
// nodes within this layer.
constexpr int MAP = 0;
constexpr int BOT = 5;
constexpr int MID = 10;
constexpr int TOP = 15;
} // namespace Z_ORDER

/// Where a boss appears and takes in the monsters of its side.
constexpr host::Vec2 GATHERING_POINT{0, -120};
constexpr double GATHER_SECONDS = 0.8;
constexpr double BOSS_WAIT_SECONDS = 2;

host::Node& addAtBattleCenter(host::Node& layer, int zOrder)
{
    host::Node& node = layer.addChild(host::make(), zOrder);
    node.setPosition(gScreenTool().battlecp);
    return node;
}

void gather(Monster& monster)
{
    // Below the 0 that presentBoss sets, so the monsters vanish behind the boss.
    monster.setLocalZOrder(-1);
    monster.runAction(host::sequence(host::moveTo(GATHER_SECONDS, GATHERING_POINT), host::fadeOut(0.2)));
}

void presentBoss(Monster& boss)
{
    boss.setPosition(GATHERING_POINT);
    boss.setLocalZOrder(0);
    // The gathering takes 0.8 + 0.2 seconds, so it is over before the boss moves off at 2; the
    // finish is reported at about 2.8. The target position is read now, not when the move starts.
    boss.runAction(host::sequence(host::delay(BOSS_WAIT_SECONDS),
                                  host::moveTo(GATHER_SECONDS, toVec2(boss.getObj().getPos())),
                                  host::call([] { battle_data().bossBornFinish(); })));
}

} // namespace

BattleMapLayer::BattleMapLayer(const BattleManager& battle, PanelFloors floors)
    : _battle(battle), _floors(floors), _pool(std::make_unique<BattleNodePool>()),
      _damageQueue(std::make_unique<DamageFlyNumManager>(battle, *_pool)),
      _effectQueue(std::make_unique<EffectQueueManager>(battle))
{}

// Defaulted here, where the types behind the unique_ptr members are complete.
BattleMapLayer::~BattleMapLayer() = default;

void BattleMapLayer::initUI()
{
    const ArenaParents parents{.topNode = addAtBattleCenter(*this, Z_ORDER::TOP),
                               .midNode = addAtBattleCenter(*this, Z_ORDER::MID),
                               .botNode = addAtBattleCenter(*this, Z_ORDER::BOT)};
    _selfArena = addSide(parents, true);
    _opponentArena = addSide(parents, false);
}

std::unique_ptr<Arena> BattleMapLayer::addSide(const ArenaParents& parents, bool isSelf)
{
    // The virtual call decides the kind of arena, and with it whether the far side is turned or
    // mirrored below.
    auto arena = createArena(parents, *_pool, isSelf, DamageRoom::below(isSelf ? _floors.self : _floors.opponent));
    arena->orientRoots();

    const std::string layout = T("%s%s", gResPathTool::csb_battle_scene_ui, getBoardLayout());
    // The board hangs directly in the shared node, not in the arena's root, so it does not inherit
    // the side's orientation and is given it separately. For the same reason Arena::cleanUp does
    // not remove it.
    host::Node& board = parents.botNode.addChild(gUITool::createNodeByCsb(layout), Z_ORDER::MAP);
    board.runAction(host::loadTimeline(layout).play("default", true));
    arena->dealWithEffetForm(board);
    return arena;
}

std::unique_ptr<Arena> BattleMapLayer::createArena(const ArenaParents& parents, BattleNodePool& pool, bool isSelf,
                                                   const DamageRoom& damageRoom) const
{
    return std::make_unique<Arena>(parents, pool, isSelf, damageRoom);
}

std::unique_ptr<Arena> CoBattleMapLayer::createArena(const ArenaParents& parents, BattleNodePool& pool, bool isSelf,
                                                     const DamageRoom& damageRoom) const
{
    return std::make_unique<CoArena>(parents, pool, isSelf, damageRoom);
}

ArenaView& BattleMapLayer::getArena(bool isSelf) const
{
    // Requires initUI to have run, as both pointers are dereferenced unchecked.
    return isSelf ? *_selfArena : *_opponentArena;
}

void BattleMapLayer::addDamage(const DamageFlyNumRecord& record)
{
    // The queue is gone after cleanUp; records that arrive later are dropped.
    if (_damageQueue)
        _damageQueue->addDamage(record);
}

void BattleMapLayer::addEffect(const EffectQueueRecord& record)
{
    if (_effectQueue)
        _effectQueue->addEffect(record);
}

void BattleMapLayer::doBossBornEffect()
{
    if (!_battle.isWaitingForBossStage())
        return;
    for (const bool isSelf : {true, false}) {
        for (const MonsterObj& monster : _battle.getPlayerObj(isSelf).getMonsterList()) {
            // A monster for which no node is found is skipped.
            if (Monster* node = Monster::of(monster))
                (monster.isBoss() ? presentBoss : gather)(*node);
        }
    }
}

void BattleMapLayer::cleanUp()
{
    // The damage queue was given the pool, so it goes before the pool is emptied. The pool object
    // itself must stay, because the arenas still refer to it.
    _damageQueue.reset();
    _effectQueue.reset();
    _pool->cleanUp();
}

} // namespace moru
