/// A match: it owns everything that changes in it and turns key frames into logic frames.
#pragma once

#include "battle_logic/battle_command.h"
#include "battle_logic/battle_obj/battle_context.h"
#include "battle_logic/battle_obj/player_obj.h"
#include "battle_logic/factory/bullet_factory.h"
#include "battle_logic/manager/monster_manager.h"

#include <memory>
#include <optional>

namespace moru {

/// Runs a duel; CoBattleManager runs a co-operative match. A match can be driven in two ways, which go through the
/// same states:
///  - live, by calling callOut every logicFrameInterval and realEnterBossStage after each boss entry;
///  - headless, by calling onSimulatePerFrame, which waits for nothing.
/// Matches share no state, so each may run on a thread of its own.
class BattleManager : public BattleContext {
public:
    /// The match of that type at frame 0. Throws std::invalid_argument when findFault has a complaint, and DataError
    /// for a broken table. The key frames and the listener are used until cleanUp or the last frame that is run.
    static std::unique_ptr<BattleManager> create(const BattleInfo& info, const KeyFrameList& keyFrames,
                                                 BattleListener* listener = nullptr);

    /// Shows a side in that arena. Call it before the first frame.
    void setArena(int side, ArenaView& arena) { getBoard(side).setArena(arena); }
    /// Starts round 1 ahead of the first frame, which otherwise does it. Later rounds start by themselves, and the
    /// call does nothing while a round is on.
    void onNewRound();

    /// The live tick: runs as many frames as the key frames received allow, more when the match is behind.
    void callOut();
    /// One live frame, unless the match is over, its key frame is missing, or it waits for realEnterBossStage.
    void onPerFrame();
    /// Ends the wait that the listener's onEnterBossStage announced, and runs the frame. At any other time it does
    /// nothing, so that a repeated or stray "bossBegin" cannot put the peers out of step.
    void realEnterBossStage();

    /// One frame without any pause; a key frame that is not in the list carries no commands. False, with no frame
    /// run, once the match is over.
    bool onSimulatePerFrame();
    /// Runs until a side has lost.
    void simulateGame();

    /// Takes every object off the arenas and ends the match. Destroying the manager sends no message at all.
    void cleanUp();

    /// 0 before the first round or wave.
    int getRoundNum() const { return _roundNum; }
    /// Nothing in a co-operative match.
    std::optional<int> getRoundEndFrame() const { return _nextRoundFrame; }
    bool isBossStage() const final { return _isBossStage; }
    bool isWaitingForBossStage() const { return _isWaitingForBossStage; }
    bool isBattleOver() const { return _isBattleOver; }
    std::optional<int> getLosingSide() const { return _losingSide; }
    bool isAccelerate() const final { return _isAccelerate; }

    /// The viewer's board, or the other one.
    const PlayerObj& getPlayerObj(bool isSelf) const;
    const PlayerObj& getBoard(int side) const { return *_playerObj[toIndex(side)]; }
    const WaveManager& getMonsterMgr() const { return *_monsterMgr; }
    const MonsterObj* getMonster(int id) const final { return _monsterMgr->getMonster(id); }

    // For the simulation itself and its tests. Changing a live match through these puts it out of step.

    PlayerObj& getBoard(int side) { return *_playerObj[toIndex(side)]; }
    MonsterSource& getMonsterSource() final { return *_monsterMgr; }

protected:
    BattleManager(const BattleInfo& info, const KeyFrameList& keyFrames, BattleListener* listener);

    virtual std::unique_ptr<PlayerObj> makeBoard(int side);
    virtual std::unique_ptr<WaveManager> makeWaves(PlayerObj& first, PlayerObj& second);
    /// Returns the frame at which the round's boss stage begins, if it has one.
    virtual std::optional<int> beginRound();
    void updatePerFrame() override;

private:
    using BaseObj::resetFrameCount;
    using BaseObj::update;

    void init();
    bool hasKeyFrame() const;
    void run();
    void checkMonsterMgr();
    void executeCommands(const CommandList& commands);
    bool isBossStageDue() const { return !_isBossStage && getFrameCount() == _nextRoundFrame; }
    void preEnterBossStage();
    void enterBossStage();

    MoruPtr createMoru(PlayerObj& board, int side, const MoruBuildInfo& info) final;
    std::unique_ptr<BulletObj> createBullet(MoruObj& from, MonsterObj& target) final;
    void recycleBullet(std::unique_ptr<BulletObj> bullet) final;
    void onMonsterClean(int side) final;
    void onBattleOver(int losingSide) final;

    const KeyFrameList& _keyFrames;
    BulletFactory _bulletFactory;
    std::array<std::unique_ptr<PlayerObj>, 2> _playerObj;
    std::unique_ptr<WaveManager> _monsterMgr;

    int _roundNum = 0;
    std::optional<int> _nextRoundFrame;
    std::array<bool, 2> _isClean{};
    bool _isRoundOver = true;
    bool _isBossStage = false;
    bool _isWaitingForBossStage = false;
    bool _isBattleOver = false;
    std::optional<int> _losingSide;
    bool _isAccelerate = false;
};

} // namespace moru
