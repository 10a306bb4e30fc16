/// The screens of a match. They own it, run its logic tick, and answer each of its phases with the matching change of
/// tick, touch and picture.
#pragma once

#include "battle_logic/battle_view.h"
#include "host/action/scheduler.h"
#include "tool/event_const.h"
#include "ui/base/base_scene.h"

namespace moru {

class BaseBattleUILayer;
class BattleManager;
class BattleMapLayer;
class BattleUILayer;
struct PanelFloors;

/// What duels and co-operative matches share. It plays the match that `battle_data` describes, and releases that when
/// it leaves.
class BaseBattleScene : public BaseScene, private BattleListener {
public:
    ~BaseBattleScene() override;

    const BattleManager& getBattleMgr() const { return *_battleMgr; }
    /// The listener runs after every logic frame, however many one tick runs: the place to compare two peers.
    Subscription onLogicFrame(std::function<void()> listener) { return _frameEnded.connect(std::move(listener)); }

protected:
    BaseBattleScene();

    virtual BaseBattleUILayer& createUILayer() = 0;
    virtual BattleMapLayer& createMapLayer(const PanelFloors& floors) = 0;
    /// Runs when the scene has faded in and the first round has been set up.
    virtual void startBattle() = 0;

    void initLayer() override;
    void regEvent() override;

    /// Where the match stands between the battle server's phases.
    enum class Stage { Round, BossPause, BossStage, Over };

    /// Like `listen`, but deaf once the match has ended, so that a stray phase cannot cover or freeze the result.
    template <class... Args, class Listener>
    void listenWhilePlaying(Event<Args...> event, Listener listener)
    {
        listen(event, [this, listener](Args... args) {
            if (_ending)
                return;
            if constexpr (std::is_invocable_v<Listener, Args...>)
                listener(args...);
            else
                listener();
        });
    }

    /// Takes a phase of the battle server only in the stage it belongs to. One taken out of turn would leave the
    /// match waiting for what can no longer come, so it is logged and dropped.
    void listenToPhase(gEventConst::PhaseEvent event, std::string_view phase, Stage stage, Callback onPhase);

    /// Switches the logic tick, of which there is never more than one.
    void swicthBattleStatus(bool on);

    /// What the match cannot go on without from the battle server, besides key frames.
    enum class Awaited { Nothing, RoundBegin, BossBegin, BattleOver };
    /// Starts the wait afresh. The verdict, once awaited, is not replaced by a lesser wait.
    void awaitServer(Awaited awaited);
    /// Ends the wait if it was for that.
    void answered(Awaited awaited);

    void setStage(Stage stage) { _stage = stage; }
    /// The server has closed the round; the next begins with a "roundBegin" of its own.
    void awaitNextRound()
    {
        _stage = Stage::Round;
        _hasRoundBegun = false;
    }
    /// Whether the server has begun the round that runs or comes next, which may be before the client is ready.
    bool hasRoundBegun() const { return _hasRoundBegun; }

    host::Node& background() const { return *_background; }
    BattleMapLayer& mapLayer() const { return *_mapLayer; }
    BattleManager& battleMgr() { return *_battleMgr; }

private:
    enum class Ending { Result, OpponentConceded, ConnectionLost };
    /// How often the scene looks whether the battle server keeps it waiting.
    static constexpr double WATCH_SECONDS = 0.1;

    void onEnter() override;
    void onEnterTransitionFinish() override;
    void onExitTransitionStart() override;
    void onExit() override;

    void runLogicTick();
    /// A battle server may fall silent and keep its socket open, so one that leaves a match waiting for long is taken
    /// for lost, whatever the match waits for. A match that advances is never cut.
    void watchServer();
    bool isAwaitingServer() const;
    void markProgress();
    void onServerSilent();
    void onRoundBegin();
    void onTryBattleOver(int losingSide);
    void onBattleOver();
    void endWith(Ending ending);
    void showEnding(Ending ending);
    void showResultLayer() const;

    // The match speaks in the middle of a frame; the panels and the scene itself hear it as events.
    void onHpChange(int side) override;
    void onSpChange(int side) override;
    void onUpgradeMoru(int side) override;
    void onSecondHeartbeat(int frame, std::optional<int> roundEndFrame) override;
    void onEnterBossStage() override;
    void onBossOver() override;
    void onTryOver(int losingSide) override;
    void onFrameEnd() override;
    void addDamage(const DamageFlyNumRecord& record) override;
    void addEffect(const EffectQueueRecord& record) override;

    const std::unique_ptr<BattleManager> _battleMgr;
    host::Node* _background = nullptr;
    BaseBattleUILayer* _panels = nullptr;
    BattleMapLayer* _mapLayer = nullptr;
    host::Timer _tick;
    host::Timer _watchdog;
    Stage _stage = Stage::Round;
    Awaited _awaited = Awaited::Nothing;
    bool _hasRoundBegun = false;
    /// The stepped clock's time of the last logic frame, or of the last step of a phase.
    double _lastProgress = 0;
    Signal<> _frameEnded;
    /// Held from construction, since the connection can break before the scene enters.
    Subscription _onConnectionError;
    std::optional<Ending> _ending;
    bool _hasFadedIn = false;
};

/// A duel or an arena match: timed rounds, each opened by the roulette and closed by a boss stage.
class BattleScene final : public BaseBattleScene {
private:
    BaseBattleUILayer& createUILayer() override;
    BattleMapLayer& createMapLayer(const PanelFloors& floors) override;
    void initTipLayer() override;
    void regEvent() override;
    void startBattle() override;

    void onGiveUp();
    void onBossReady();
    void onRoundReady();
    void onBattlePause();
    void onBattleResume();
    void onMonsterCleaned();
    void onRoundOver();
    void onSelfHurt();

    BattleUILayer* _uiLayer = nullptr;
    host::Node* _tipColorLayer = nullptr;
};

/// A co-operative match, whose waves follow each other without a pause.
class CoBattleScene final : public BaseBattleScene {
private:
    BaseBattleUILayer& createUILayer() override;
    BattleMapLayer& createMapLayer(const PanelFloors& floors) override;
    void initLayer() override;
    void regEvent() override;
    void startBattle() override;
};

} // namespace moru
