/*
 * Runs a match from the fade-in to its ending. While _tick is active it drives the battle manager,
 * which reports back through the scene's callbacks; these pass the news on as events or to the
 * layers. Server events move the match through its stages and start or stop the tick, and a
 * watchdog gives up when the server stays silent. Every ending goes through endWith(), where the
 * first one wins. BattleScene adds the boss phases and the waits for the server, while
 * CoBattleScene starts ticking as soon as it has faded in.
 */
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

#include <array>

namespace moru {

using namespace gEventConst;

// battle_data() must already hold the match and its commands. Connection errors are heard from
// here on, so one that comes before the fade-in ends is kept by endWith() and shown later.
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
    _panels = &createUILayer();
    _mapLayer = &createMapLayer(_panels->panelsFloor());
}

void BaseBattleScene::regEvent()
{
    listenToPhase(BATTLE_ROUND_BEGIN, "roundBegin", Stage::Round, [this] { onRoundBegin(); });
    // This event starts in the scene itself: the manager calls onTryOver(), which fires it.
    listenWhilePlaying(BATTLE_TRY_OVER, [this](int losingSide) { onTryBattleOver(losingSide); });
    listenWhilePlaying(BATTLE_OVER, [this] { onBattleOver(); });
}

void BaseBattleScene::listenToPhase(PhaseEvent event, std::string_view phase, Stage stage, Callback onPhase)
{
    // `phase` is captured as a view, so its text must outlive the listener, as the literals passed
    // in do.
    listenWhilePlaying(event, [this, phase, stage, onPhase = std::move(onPhase)] {
        if (_stage == stage)
            return onPhase();
        // Indexed by the value of Stage, so the names must follow its order, and a new stage needs
        // a name or at() throws. A roundBegin in the boss pause logs "roundBegin does not fit the
        // boss pause, and is dropped".
        static constexpr std::array stageNames{"a round", "the boss pause", "the boss stage", "a match that is over"};
        gLogger::warn(T("%s does not fit %s, and is dropped", phase, stageNames.at(static_cast<std::size_t>(_stage))));
    });
}

void BaseBattleScene::onEnter()
{
    BaseScene::onEnter();
    // The manager knows an arena by side index, the map layer by whether it is the player's own.
    // The player object translates between them.
    for (const bool isSelf : {true, false})
        _battleMgr->setArena(_battleMgr->getPlayerObj(isSelf).getSideIndex(), _mapLayer->getArena(isSelf));
    // Touch stays off until onRoundBegin().
    setTouchEnabled(false);
    // The wait scene held back what came after "connect" until there was someone to hear it.
    connect_battle().startRpcParseScheduler();
    _watchdog = host::director().scheduler().every(WATCH_SECONDS, [this] { watchServer(); });
}

void BaseBattleScene::onEnterTransitionFinish()
{
    _hasFadedIn = true;
    _battleMgr->onNewRound();
    // An ending that came during the fade could not be shown then. It is shown now, in place of
    // starting the battle.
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
    // The sources of callbacks go first: the error subscription, the tick and the watchdog are
    // stopped before the manager and the battle data are emptied, so none of them can run on
    // cleared data.
    _onConnectionError.reset();
    swicthBattleStatus(false);
    _watchdog.stop();
    _battleMgr->cleanUp();
    csb_effect_manager().cleanUp();
    battle_data().cleanUp();
    releaseBattleField();
}

// Safe to repeat: a second start keeps the running tick. CoBattleScene needs this, since
// startBattle() starts the tick and roundBegin asks for it again.
void BaseBattleScene::swicthBattleStatus(bool on)
{
    if (!on) {
        _tick.stop();
    } else if (!_tick.isActive()) {
        // Time spent with the tick stopped is not the server's silence. Without this mark, a pause
        // of 20 seconds would exceed the 15 allowed at the first check after it.
        markProgress();
        _tick = host::director().scheduler().every(_battleMgr->getSettings().logicFrameInterval(),
                                                   [this] { runLogicTick(); });
    }
}

void BaseBattleScene::runLogicTick()
{
    // callOut() may return without moving on a frame, so only a changed count is progress. A tick
    // that merely runs must not quieten the watchdog.
    const int frame = _battleMgr->getFrameCount();
    _battleMgr->callOut();
    if (_battleMgr->getFrameCount() != frame)
        markProgress();
}

void BaseBattleScene::watchServer()
{
    // With the last progress at 100 s, a check at 114 s passes and one at 116 s gives up, provided
    // that something is awaited.
    if (isAwaitingServer() &&
        host::hasElapsed(BATTLE_SERVER_PATIENCE_SECONDS, host::director().getTime() - _lastProgress))
        onServerSilent();
}

bool BaseBattleScene::isAwaitingServer() const
{
    // A running tick that makes no progress lacks a key frame, or stands at a boss stage that only the server opens.
    return !_ending && (_awaited != Awaited::Nothing || _tick.isActive());
}

void BaseBattleScene::markProgress()
{
    _lastProgress = host::director().getTime();
}

void BaseBattleScene::awaitServer(Awaited awaited)
{
    // The wait for the verdict is final. A later wait for a round does not replace it, and losing
    // after giving up does not start the patience afresh.
    if (_awaited == Awaited::BattleOver || _ending)
        return;
    _awaited = awaited;
    markProgress();
}

void BaseBattleScene::answered(Awaited awaited)
{
    // Only the awaited answer ends a wait: a roundBegin that arrives after the player gave up
    // leaves the verdict awaited.
    if (_awaited != awaited)
        return;
    _awaited = Awaited::Nothing;
    markProgress();
}

void BaseBattleScene::onServerSilent()
{
    gLogger::error(T("the battle server has sent nothing awaited for %g s", BATTLE_SERVER_PATIENCE_SECONDS));
    // Should disconnecting report an error, it leads to the same ending, and whichever call of
    // endWith() comes second returns at once.
    connect_battle().disconnect();
    endWith(Ending::ConnectionLost);
}

void BaseBattleScene::onRoundBegin()
{
    // Noted even if nobody waited for it, so that onRoundReady(), coming later, does not wait for
    // a message that is already here.
    _hasRoundBegun = true;
    answered(Awaited::RoundBegin);
    setTouchEnabled(true);
    swicthBattleStatus(true);
}

void BaseBattleScene::onTryBattleOver(int losingSide)
{
    // From here listenToPhase() drops every phase, so a late roundBegin cannot restart the tick
    // while the verdict is awaited.
    _stage = Stage::Over;
    swicthBattleStatus(false);
    // This only reports the result. The ending itself comes with BATTLE_OVER, or with the loss of
    // the connection.
    battle_data().sendClientBattleResult(losingSide);
    awaitServer(Awaited::BattleOver);
    setTouchEnabled(false);
}

void BaseBattleScene::onBattleOver()
{
    // Only a win by concession gets the extra message. A player who conceded goes straight to the
    // result.
    endWith(battle_data().isSelfWin() && battle_data().isConcede() ? Ending::OpponentConceded : Ending::Result);
}

void BaseBattleScene::endWith(Ending ending)
{
    // The battle server hangs up after its verdict, which is no failure.
    if (_ending)
        return;
    _ending = ending;
    _stage = Stage::Over;
    swicthBattleStatus(false);
    _watchdog.stop();
    // Before the fade-in has finished the ending is only stored, and onEnterTransitionFinish()
    // shows it.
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
    // Without an end of the round the frame stands in for it: frame 300 is sent as 300 and 300, or
    // as 300 and 900 when the round ends at 900.
    gEventMgr.trigEvent(BATTLE_SECOND_HEARTBEAT, frame, roundEndFrame.value_or(frame));
}

void BaseBattleScene::onEnterBossStage()
{
    // BattleScene listens to this event itself and pauses the match in onBattlePause().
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

void BaseBattleScene::onFrameEnd()
{
    _panels->onFrameEnd();
    _frameEnded.emit();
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
    // Kept under its own type as well, because the base class sees only a BaseBattleUILayer and
    // doBossSelectEffect() is called on this one.
    _uiLayer = &createLayer<BattleUILayer>(
        LAYER_TYPE::UI, getBattleMgr(), [this] { onSelfHurt(); }, [this] { onGiveUp(); });
    return *_uiLayer;
}

void BattleScene::initTipLayer()
{
    _tipColorLayer = &getTipLayer().add<host::ColorLayer>(gColor::RED);
    _tipColorLayer->setName("tipColorLayer");
    // Invisible until onSelfHurt() fades the red in and out.
    _tipColorLayer->setOpacity(0);
}

void BattleScene::regEvent()
{
    BaseBattleScene::regEvent();
    listenWhilePlaying(BATTLE_ROUND_READY, [this] { onRoundReady(); });
    listenWhilePlaying(BATTLE_BOSS_READY, [this] { onBossReady(); });
    listenWhilePlaying(BATTLE_ENTER_BOSS_STAGE, [this] { onBattlePause(); });
    listenToPhase(BATTLE_BOSS_BEGIN, "bossBegin", Stage::BossPause, [this] { onBattleResume(); });
    listenWhilePlaying(BATTLE_MONSTER_CLEANED, [this] { onMonsterCleaned(); });
    listenToPhase(BATTLE_ROUND_OVER, "bossOver", Stage::BossStage, [this] { onRoundOver(); });
}

void BattleScene::startBattle()
{
    // The tick stays off here. onRoundBegin() starts it once the server opens the round.
    _uiLayer->doBossSelectEffect();
    gAudioTool::playBgm(gAudioTool::BGM_TYPE::BATTLE);
}

void BattleScene::onGiveUp()
{
    // The tick is not stopped, so the match plays on until the verdict arrives.
    battle_data().giveUpBattle();
    awaitServer(Awaited::BattleOver);
}

void BattleScene::onRoundReady()
{
    // A server may begin the round without waiting for a slow client; what has come is not awaited.
    if (!hasRoundBegun())
        awaitServer(Awaited::RoundBegin);
}

void BattleScene::onBossReady()
{
    // Each boss reports its entry; one that finishes after "bossBegin" awaits nothing.
    if (battleMgr().isWaitingForBossStage())
        awaitServer(Awaited::BossBegin);
}

void BattleScene::onBattlePause()
{
    // Only from this stage on is a bossBegin accepted. Nothing is awaited yet: that starts in
    // onBossReady(), so the effect below does not use up the server's patience.
    setStage(Stage::BossPause);
    setTouchEnabled(false);
    swicthBattleStatus(false);
    mapLayer().doBossBornEffect();
}

void BattleScene::onBattleResume()
{
    setStage(Stage::BossStage);
    answered(Awaited::BossBegin);
    setTouchEnabled(true);
    // Must come before the tick restarts, so that the first frame after the pause already belongs
    // to the boss stage.
    battleMgr().realEnterBossStage();
    swicthBattleStatus(true);
}

void BattleScene::onMonsterCleaned()
{
    // Unlike onBattlePause(), this leaves the stage and the tick as they are, so logic frames go
    // on during the effect.
    setTouchEnabled(false);
    mapLayer().doBossBornEffect();
}

void BattleScene::onRoundOver()
{
    awaitNextRound();
    // The tick rests until the next roundBegin starts it again.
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
    // Touch returns with the next roundBegin, through onRoundBegin() of the base class.
    listenWhilePlaying(BATTLE_MONSTER_CLEANED, [this] { setTouchEnabled(false); });
}

void CoBattleScene::startBattle()
{
    // The key frame has to be in place before the tick starts, since a tick without one makes no
    // progress. Touch still waits for roundBegin.
    battle_data().putFirstKeyFrame();
    swicthBattleStatus(true);
    gAudioTool::playBgm(gAudioTool::BGM_TYPE::CO_BATTLE);
}

} // namespace moru
