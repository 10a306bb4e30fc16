#include "scene/battle_scene.h"

#include "battle_logic/manager/battle_manager.h"
#include "battle_node/battle_map_layer.h"
#include "battle_node/field_preload.h"
#include "host/action/elapsed.h"
#include "host/director/director.h"
#include "module/network/connect.h"
#include "module/pto_data/battle_data.h"
#include "scene/battle_exit.h"
#include "tool/logger.h"
#include "ui/battle_scene/battle_result_pop_layers.h"
#include "ui/battle_scene/battle_ui_layer.h"
#include "ui/tool/audio_tool.h"
#include "ui/tool/color_tool.h"
#include "ui/tool/csb_effect_manager.h"
#include "ui/tool/res_path_tool.h"
#include "ui/tool/screen_tool.h"

namespace moru {

using namespace gEventConst;

BaseBattleScene::BaseBattleScene()
    : _battleMgr(BattleManager::create(battle_data().battleInfo(), battle_data().commandList(), this)),
      _onConnectionError(connect_battle().onError([this] { endWith(Ending::ConnectionLost); }))
{}

BaseBattleScene::~BaseBattleScene() = default;

void BaseBattleScene::initLayer()
{
    host::Layer& bgLayer = createLayer(LAYER_TYPE::BG);
    _background = &bgLayer.addChild(gUITool::createUIByCsb(gResPathTool::csb_battle_scene_ui, "node_bg"));
    _background->setPosition(gScreenTool().cp);
    // The field keeps its damage numbers below the panels, so it measures them once they stand.
    const BaseBattleUILayer& panels = createUILayer();
    _mapLayer = &createMapLayer({.self = panels.panelsFloor(true), .opponent = panels.panelsFloor(false)});
}

void BaseBattleScene::regEvent()
{
    listenWhilePlaying(BATTLE_ROUND_BEGIN, [this] { onRoundBegin(); });
    listenWhilePlaying(BATTLE_TRY_OVER, [this](int losingSide) { onTryBattleOver(losingSide); });
    listenWhilePlaying(BATTLE_OVER, [this] { onBattleOver(); });
}

void BaseBattleScene::onEnter()
{
    BaseScene::onEnter();
    for (const bool isSelf : {true, false})
        _battleMgr->setArena(_battleMgr->getPlayerObj(isSelf).getSideIndex(), _mapLayer->getArena(isSelf));
    setTouchEnabled(false);
    // The wait scene held back what came after "connect" until there was someone to hear it.
    connect_battle().startRpcParseScheduler();
}

void BaseBattleScene::onEnterTransitionFinish()
{
    _hasFadedIn = true;
    _battleMgr->onNewRound();
    if (_ending)
        showEnding(*_ending);
    else
        startBattle();
}

void BaseBattleScene::onExitTransitionStart()
{
    connect_battle().disconnect();
}

void BaseBattleScene::onExit()
{
    BaseScene::onExit();
    _onConnectionError.reset();
    swicthBattleStatus(false);
    _patience.stop();
    _battleMgr->cleanUp();
    csb_effect_manager().cleanUp();
    battle_data().cleanUp();
    releaseBattleField();
}

void BaseBattleScene::swicthBattleStatus(bool on)
{
    if (!on) {
        _tick.stop();
    } else if (!_tick.isActive()) {
        _lastProgress = host::director().getTime();
        _tick = host::director().scheduler().every(_battleMgr->getSettings().logicFrameInterval(),
                                                   [this] { runLogicTick(); });
    }
}

void BaseBattleScene::runLogicTick()
{
    const int frame = _battleMgr->getFrameCount();
    _battleMgr->callOut();
    const double now = host::director().getTime();
    if (_battleMgr->getFrameCount() != frame)
        _lastProgress = now;
    else if (isAwaitingKeyFrame() && host::hasElapsed(PATIENCE_SECONDS, now - _lastProgress))
        onServerSilent();
}

bool BaseBattleScene::isAwaitingKeyFrame() const
{
    return _awaited == Awaited::Nothing && _tick.isActive() && !_battleMgr->isBattleOver() &&
           !_battleMgr->isWaitingForBossStage();
}

void BaseBattleScene::awaitServer(Awaited awaited)
{
    if (_awaited == Awaited::BattleOver || _ending)
        return;
    _awaited = awaited;
    _patience = host::director().scheduler().after(PATIENCE_SECONDS, [this] { onServerSilent(); });
}

void BaseBattleScene::answered(Awaited awaited)
{
    if (_awaited != awaited)
        return;
    _awaited = Awaited::Nothing;
    _patience.stop();
    _lastProgress = host::director().getTime();
}

void BaseBattleScene::onServerSilent()
{
    gLogger::error(T("the battle server has sent nothing awaited for %g s", PATIENCE_SECONDS));
    connect_battle().disconnect();
    endWith(Ending::ConnectionLost);
}

void BaseBattleScene::onRoundBegin()
{
    answered(Awaited::RoundBegin);
    setTouchEnabled(true);
    swicthBattleStatus(true);
}

void BaseBattleScene::onTryBattleOver(int losingSide)
{
    swicthBattleStatus(false);
    battle_data().sendClientBattleResult(losingSide);
    awaitServer(Awaited::BattleOver);
    setTouchEnabled(false);
}

void BaseBattleScene::onBattleOver()
{
    endWith(battle_data().isSelfWin() && battle_data().isConcede() ? Ending::OpponentConceded : Ending::Result);
}

void BaseBattleScene::endWith(Ending ending)
{
    // The battle server hangs up after its verdict, which is no failure.
    if (_ending)
        return;
    _ending = ending;
    swicthBattleStatus(false);
    _patience.stop();
    if (_hasFadedIn)
        showEnding(ending);
}

void BaseBattleScene::showEnding(Ending ending)
{
    closePopUps(*this);
    switch (ending) {
    case Ending::Result:
        return showResultLayer();
    case Ending::OpponentConceded:
        return showFinalMessage(T("对手投降，战斗结束！"), [this] { showResultLayer(); });
    case Ending::ConnectionLost:
        return showFinalMessage(T("与战斗服务器的连接已断开"), &goMainScene);
    }
}

void BaseBattleScene::showResultLayer() const
{
    battle_result_pop_layer_factory::getResultPopLayer()({_battleMgr->getRoundNum(), &goMainScene});
}

void BaseBattleScene::onHpChange(int side)
{
    gEventMgr.trigEvent(BATTLE_PLAYER_HP_CHANGE, side);
}

void BaseBattleScene::onSpChange(int side)
{
    gEventMgr.trigEvent(BATTLE_PLAYER_SP_CHANGE, side);
}

void BaseBattleScene::onUpgradeMoru(int side)
{
    gEventMgr.trigEvent(BATTLE_UPGRADE_MORU, side);
}

void BaseBattleScene::onSecondHeartbeat(int frame, std::optional<int> roundEndFrame)
{
    gEventMgr.trigEvent(BATTLE_SECOND_HEARTBEAT, frame, roundEndFrame.value_or(frame));
}

void BaseBattleScene::onEnterBossStage()
{
    gEventMgr.trigEvent(BATTLE_ENTER_BOSS_STAGE);
}

void BaseBattleScene::onBossOver()
{
    battle_data().bossOver();
}

void BaseBattleScene::onTryOver(int losingSide)
{
    gEventMgr.trigEvent(BATTLE_TRY_OVER, losingSide);
}

void BaseBattleScene::addDamage(const DamageFlyNumRecord& record)
{
    _mapLayer->addDamage(record);
}

void BaseBattleScene::addEffect(const EffectQueueRecord& record)
{
    _mapLayer->addEffect(record);
}

BattleMapLayer& BattleScene::createMapLayer(const PanelFloors& floors)
{
    return createLayer<BattleMapLayer>(LAYER_TYPE::MAP, getBattleMgr(), floors);
}

BaseBattleUILayer& BattleScene::createUILayer()
{
    _uiLayer = &createLayer<BattleUILayer>(
        LAYER_TYPE::UI, getBattleMgr(), [this] { onSelfHurt(); }, [this] { onGiveUp(); });
    return *_uiLayer;
}

void BattleScene::initTipLayer()
{
    _tipColorLayer = &getTipLayer().add<host::ColorLayer>(gColor::RED);
    _tipColorLayer->setName("tipColorLayer");
    _tipColorLayer->setOpacity(0);
}

void BattleScene::regEvent()
{
    BaseBattleScene::regEvent();
    listenWhilePlaying(BATTLE_ROUND_READY, [this] { awaitServer(Awaited::RoundBegin); });
    listenWhilePlaying(BATTLE_BOSS_READY, [this] { onBossReady(); });
    listenWhilePlaying(BATTLE_ENTER_BOSS_STAGE, [this] { onBattlePause(); });
    listenWhilePlaying(BATTLE_BOSS_BEGIN, [this] { onBattleResume(); });
    listenWhilePlaying(BATTLE_MONSTER_CLEANED, [this] { onMonsterCleaned(); });
    listenWhilePlaying(BATTLE_ROUND_OVER, [this] { onRoundOver(); });
}

void BattleScene::startBattle()
{
    _uiLayer->doBossSelectEffect();
    gAudioTool::playBgm(gAudioTool::BGM_TYPE::BATTLE);
}

void BattleScene::onGiveUp()
{
    battle_data().giveUpBattle();
    awaitServer(Awaited::BattleOver);
}

void BattleScene::onBossReady()
{
    // Each boss reports its entry; one that finishes after "bossBegin" awaits nothing.
    if (battleMgr().isWaitingForBossStage())
        awaitServer(Awaited::BossBegin);
}

void BattleScene::onBattlePause()
{
    setTouchEnabled(false);
    swicthBattleStatus(false);
    mapLayer().doBossBornEffect();
}

void BattleScene::onBattleResume()
{
    answered(Awaited::BossBegin);
    setTouchEnabled(true);
    battleMgr().realEnterBossStage();
    swicthBattleStatus(true);
}

void BattleScene::onMonsterCleaned()
{
    setTouchEnabled(false);
    mapLayer().doBossBornEffect();
}

void BattleScene::onRoundOver()
{
    swicthBattleStatus(false);
    _uiLayer->doBossSelectEffect();
}

void BattleScene::onSelfHurt()
{
    gUITool::fadeToAndFadeOut(*_tipColorLayer);
}

BattleMapLayer& CoBattleScene::createMapLayer(const PanelFloors& floors)
{
    return createLayer<CoBattleMapLayer>(LAYER_TYPE::MAP, getBattleMgr(), floors);
}

BaseBattleUILayer& CoBattleScene::createUILayer()
{
    return createLayer<CoBattleUILayer>(LAYER_TYPE::UI, getBattleMgr());
}

void CoBattleScene::initLayer()
{
    BaseBattleScene::initLayer();
    Widgets(background(), "node_bg").get("spMidBg").setVisible(false);
}

void CoBattleScene::regEvent()
{
    BaseBattleScene::regEvent();
    listenWhilePlaying(BATTLE_MONSTER_CLEANED, [this] { setTouchEnabled(false); });
}

void CoBattleScene::startBattle()
{
    battle_data().putFirstKeyFrame();
    swicthBattleStatus(true);
    gAudioTool::playBgm(gAudioTool::BGM_TYPE::CO_BATTLE);
}

} // namespace moru
