/// The field alone, over a match that the test arranges and advances by hand.
#pragma once

#include "battle_logic/battle_obj/monster_obj.h"
#include "battle_logic/manager/battle_manager.h"
#include "battle_node/battle_map_layer.h"
#include "module/pto_data/battle_data.h"
#include "support/client/offline_client.h"
#include "ui/base/base_scene.h"
#include "ui/battle_scene/battle_ui_layer.h"
#include "ui/tool/screen_tool.h"

#include <gmock/gmock.h>

namespace moru::test {

class FieldScene final : public BaseScene, private BattleListener {
public:
    KeyFrameList keyFrames;
    const std::unique_ptr<BattleManager> battle = BattleManager::create(battle_data().battleInfo(), keyFrames, this);
    /// The panels stand over the field, as in a match, so that the field measures the live ones.
    BaseBattleUILayer& panels =
        battle->getMap().isCoMap()
            ? static_cast<BaseBattleUILayer&>(createLayer<CoBattleUILayer>(LAYER_TYPE::UI, *battle))
            : createLayer<BattleUILayer>(
                  LAYER_TYPE::UI, *battle, [] {}, [] {});
    const PanelFloors floors = panels.panelsFloor();
    BattleMapLayer& map = battle->getMap().isCoMap() ? createLayer<CoBattleMapLayer>(LAYER_TYPE::MAP, *battle, floors)
                                                     : createLayer<BattleMapLayer>(LAYER_TYPE::MAP, *battle, floors);

private:
    void initLayer() override
    {
        for (const int side : SIDES)
            battle->setArena(side, map.getArena(battle->isSelfIndex(side)));
    }
    void addDamage(const DamageFlyNumRecord& record) override { map.addDamage(record); }
    void addEffect(const EffectQueueRecord& record) override { map.addEffect(record); }
};

/// The viewer is side 2, so that "own" cannot be mistaken for "first".
struct Field : OfflineClient {
    static constexpr int OWN = SIDE::SECOND;
    static constexpr int FAR = SIDE::FIRST;

    explicit Field(BATTLE_TYPE type = BATTLE_TYPE::NORMAL, int deckType = 1, int roundSeconds = 120)
    {
        BattleInfo info = toBattleInfo(FakeServer::defaultMatch(OWN), type);
        info.settings.oneRoundTime = roundSeconds;
        for (PlayerBattleInfo& player : info.playerInfoList) {
            player.cfg.hp = 1000;
            player.balls[0].qxType = deckType;
        }
        battle_data().setBattleInfo(info);
        battle_data().connectBattleServer();
        scene = &client.show<FieldScene>();
        battle().onNewRound();
        peer.takeRequests();
    }

    BattleManager& battle() const { return *scene->battle; }

    MoruObj& place(int side, int cell, int qxType, int star = 1) const
    {
        return battle().getBoard(side).addMoruByInfo(
            {.qxType = qxType, .sideIndex = side, .star = star, .posIndex = cell});
    }

    MonsterPtr release(int side, MONSTER_TYPE type, double hp, double distance = 0) const
    {
        MonsterPtr monster = battle().getMonsterSource().createMonster(type, side, hp);
        monster->setDistance(distance);
        monster->setPos(battle().getMap().getPosByDistance(distance).value_or(Point()));
        battle().getBoard(side).addMonster(monster);
        return monster;
    }

    /// One drawn frame to each logic frame.
    void play(int frames)
    {
        for (; frames > 0; --frames) {
            battle().onSimulatePerFrame();
            client.step(battle().getSettings().logicFrameInterval());
        }
    }

    static host::Node& nodeOf(const BattleObj& obj) { return dynamic_cast<host::Node&>(*obj.getNode()); }

    /// Where a point of the own side is on the screen.
    static host::Vec2 onScreen(Point point) { return gScreenTool().battlecp + host::Vec2(point.x, point.y); }
    host::Vec2 cell(int posIndex) const
    {
        return onScreen(battle().getMap().getPosByPosIndex(posIndex).value_or(Point()));
    }

    FieldScene* scene = nullptr;
};

/// The nodes of a class that are to be seen under a root.
template <class N>
std::vector<N*> shownUnder(host::Node& root)
{
    std::vector<N*> found;
    gUITool::doFuncVisit(root, [&](host::Node& node) {
        if (auto* typed = dynamic_cast<N*>(&node); typed && node.isShown())
            found.push_back(typed);
    });
    return found;
}

} // namespace moru::test
