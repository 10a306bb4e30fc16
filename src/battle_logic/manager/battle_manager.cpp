/*
 * Drives a match frame by frame. A frame starts a new round if one is due, opens the boss stage if
 * its frame has come, and then lets monsters enter, executes the key frame's commands and updates
 * both boards. The live path stops between the boss entry and the rest of that frame until it is
 * told to go on, while the headless path goes straight through. Boards report back through
 * onMonsterClean and onBattleOver, whose flags the next frame reads. The order of these steps is
 * part of the result, so both peers must keep it.
 */
#include "battle_logic/manager/battle_manager.h"

#include "battle_logic/factory/moru_factory.h"
#include "battle_logic/manager/co_battle_manager.h"
#include "data/cfg_monster.h"
#include "tool/logger.h"

#include <stdexcept>

namespace moru {
namespace {

/// Never so many that one of them would lack its key frame.
int countFramesToRun(Lateness lateness, int keyFrameInterval)
{
    if (lateness.late < 0) {
        gLogger::log("Net delay is too long!!!!!!!!!");
        return 0;
    }
    if (lateness.late == 0)
        return 1;
    // The second frame is allowed only while the next key frame is more than one frame away.
    if (lateness.late == 1)
        return lateness.toNext > 1 ? 2 : 1;
    if (lateness.late <= 3) {
        gLogger::log("Net delay is not stable!");
        return 3;
    }
    gLogger::log("Run force fill the logic frame!!!!!!!!!");
    // Catches up in a single tick, keeping one key frame in hand: 5 late at an interval of 4 runs
    // 16 frames.
    return (lateness.late - 1) * keyFrameInterval;
}

void warnAbout(const BattleCommand& command)
{
    // Tested first so that the text is not put together when debug output is off.
    if (gLogger::isEnabled(gLogger::DEBUG))
        gLogger::commandwarnning(T("sideIndex=%d action=%d index=%d fromPosIndex=%d toPosIndex=%d", command.sideIndex,
                                   static_cast<int>(command.action), command.index, command.fromPosIndex,
                                   command.toPosIndex));
}

/// A broken table is to stop the match before it starts, not at its first boss.
void loadMonsterTables()
{
    loadCfg<cfg_monster>();
    loadCfg<cfg_monster_hp>();
    loadCfg<cfg_co_monster_hp>();
    loadCfg<cfg_boss_skill>();
}

} // namespace

std::unique_ptr<BattleManager> BattleManager::create(const BattleInfo& info, const KeyFrameList& keyFrames,
                                                     BattleListener* listener)
{
    // Faults are reported before any table is loaded or object built, so a failed call leaves no
    // half-made match.
    if (const auto fault = findFault(info))
        throw std::invalid_argument(*fault);
    loadMonsterTables();

    // The constructor of BattleManager is protected, which puts it out of reach of
    // std::make_unique.
    std::unique_ptr<BattleManager> battle(info.battleType == BATTLE_TYPE::COOPERATION
                                              ? new CoBattleManager(info, keyFrames, listener)
                                              : new BattleManager(info, keyFrames, listener));
    // A separate step because makeBoard and makeWaves are virtual: called from the base
    // constructor, they would not reach the overrides of CoBattleManager.
    battle->init();
    return battle;
}

BattleManager::BattleManager(const BattleInfo& info, const KeyFrameList& keyFrames, BattleListener* listener)
    : BattleContext(info, listener), _keyFrames(keyFrames)
{}

void BattleManager::init()
{
    // Both boards must exist before they are introduced to each other, and the waves need both.
    for (const int side : SIDES)
        _playerObj[toIndex(side)] = makeBoard(side);
    for (const int side : SIDES)
        getBoard(side).setOpponentPlayer(getBoard(OPPONENT_SIDE(side)));
    _monsterMgr = makeWaves(getBoard(SIDE::FIRST), getBoard(SIDE::SECOND));
}

std::unique_ptr<PlayerObj> BattleManager::makeBoard(int side)
{
    return std::make_unique<PlayerObj>(*this, side);
}

std::unique_ptr<WaveManager> BattleManager::makeWaves(PlayerObj& first, PlayerObj& second)
{
    return std::make_unique<MonsterManager>(first, second);
}

const PlayerObj& BattleManager::getPlayerObj(bool isSelf) const
{
    return getBoard(isSelf ? getInfo().selfIndex : OPPONENT_SIDE(getInfo().selfIndex));
}

void BattleManager::callOut()
{
    const int interval = getSettings().keyFrameInterval;
    const int frames = countFramesToRun(_keyFrames.getLateKeyFrameCount(getFrameCount(), interval), interval);
    for (int frame = 1; frame <= frames; ++frame) {
        // Set for every frame of the tick but the last: with three frames it is true, true, false.
        // A tick that runs one frame is never accelerated.
        _isAccelerate = frame < frames;
        onPerFrame();
    }
}

bool BattleManager::hasKeyFrame() const
{
    const int interval = getSettings().keyFrameInterval;
    // A frame between key frames needs nothing from the network. On a key frame the list must be
    // there, even if it holds no commands.
    return !isKeyFrame(getFrameCount(), interval) || _keyFrames.getKeyFrameCommands(getFrameCount(), interval);
}

void BattleManager::onPerFrame()
{
    // Asked before anything moves: a frame that waits must not leave half of itself behind.
    if (_isBattleOver || _isWaitingForBossStage || !hasKeyFrame())
        return;
    // Comes before the boss check, which reads the stage flag and the end frame that a new round
    // resets.
    onNewRound();
    if (isBossStageDue()) {
        preEnterBossStage();
        getListener().onEnterBossStage();
        // The frame is only half done here: its commands and its update run in realEnterBossStage.
        return;
    }
    run();
}

void BattleManager::realEnterBossStage()
{
    if (!_isWaitingForBossStage || _isBattleOver)
        return;
    enterBossStage();
    run();
}

bool BattleManager::onSimulatePerFrame()
{
    if (_isBattleOver)
        return false;
    onNewRound();
    // The same order as the live path, without the pause. The wait is tested on its own, so a
    // match that was already waiting when this call came is resumed too.
    if (isBossStageDue())
        preEnterBossStage();
    if (_isWaitingForBossStage)
        enterBossStage();
    run();
    return true;
}

void BattleManager::simulateGame()
{
    while (onSimulatePerFrame()) {
    }
}

void BattleManager::run()
{
    checkMonsterMgr();
    // Null both between key frames and, when headless, for a key frame that is missing; either way
    // the frame goes on without commands.
    if (const CommandList* commands = _keyFrames.getKeyFrameCommands(getFrameCount(), getSettings().keyFrameInterval))
        executeCommands(*commands);
    update();
    getListener().onFrameEnd();
}

void BattleManager::checkMonsterMgr()
{
    _monsterMgr->update();
    // At most one monster a side enters in a frame, and a null pointer means that none is due.
    for (const int side : SIDES)
        if (const MonsterPtr monster = _monsterMgr->getCurMonsterBySide(side))
            getBoard(side).addMonster(monster);
}

void BattleManager::executeCommands(const CommandList& commands)
{
    for (const BattleCommand& command : commands) {
        // An empty command ends the list, and so does an invalid side below: whatever follows in
        // this key frame is dropped, not just the one command.
        if (command.isNothing())
            return;
        if (!isSide(command.sideIndex)) {
            warnAbout(command);
            return;
        }
        // A command that the board refuses has no effect, on both peers alike.
        PlayerObj& board = getBoard(command.sideIndex);
        if (command.action == CMD_ACTION::MOVE)
            board.moveMoru(command.fromPosIndex, command.toPosIndex);
        else if (command.action == CMD_ACTION::BUY)
            board.buyMoru();
        else if (command.action == CMD_ACTION::UPGRADE)
            board.upgradeMoru(command.index);
    }
}

void BattleManager::updatePerFrame()
{
    for (const auto& board : _playerObj)
        board->update();
    if (getFrameCount() % getSettings().logicFPS == 0)
        getListener().onSecondHeartbeat(getFrameCount(), _nextRoundFrame);
}

void BattleManager::onNewRound()
{
    // The flag starts out true, so the first call opens round 1. After that only onMonsterClean
    // sets it again.
    if (!_isRoundOver || _isBattleOver)
        return;
    ++_roundNum;
    _isRoundOver = false;
    _isBossStage = false;
    _isClean = {};
    _nextRoundFrame = beginRound();
    // Told after the flags and the end frame are reset, so that what the waves and boards read
    // from the match already belongs to the new round.
    _monsterMgr->onNewRound();
    for (const auto& board : _playerObj)
        board->onNewRound();
}

std::optional<int> BattleManager::beginRound()
{
    // A round that starts at frame 300 and lasts 900 frames has its boss stage at frame 1200.
    return getFrameCount() + getSettings().oneRoundFrameNum();
}

void BattleManager::preEnterBossStage()
{
    // Also keeps the stage from being opened twice, since the frame count still equals the end
    // frame when the match resumes.
    _isBossStage = true;
    _isWaitingForBossStage = true;
    _monsterMgr->onEnterBossStage();
    for (const auto& board : _playerObj) {
        // The total is taken before the boss joins the board, so the boss's own HP is not part of
        // it.
        board->addMonster(_monsterMgr->getBoss(board->getAllMonsterTotalHp(), board->getSideIndex()));
        // They could never hit any more, and would hang in the air while the boss enters.
        board->boomAllBulletAndCleanList();
    }
}

void BattleManager::enterBossStage()
{
    _isWaitingForBossStage = false;
    for (const auto& board : _playerObj)
        board->onEnterBossStage();
}

void BattleManager::onMonsterClean(int side)
{
    // The first side to finish only leaves its mark; the second one ends the round. A repeated
    // report changes nothing. The next round is not started here but at the top of the next frame,
    // so the current one runs to its end under the old round.
    _isClean[toIndex(side)] = true;
    if (_isRoundOver || !_isClean[toIndex(OPPONENT_SIDE(side))])
        return;
    _isRoundOver = true;
    getListener().onBossOver();
}

void BattleManager::onBattleOver(int losingSide)
{
    // The first loss reported decides the match. If the other side loses later in the same frame,
    // it still counts as the winner.
    if (_isBattleOver)
        return;
    _isBattleOver = true;
    _losingSide = losingSide;
    getListener().onTryOver(losingSide);
    gLogger::log("Battle Over!!!");
    gLogger::log("Winner is: %d", OPPONENT_SIDE(losingSide));
}

void BattleManager::cleanUp()
{
    // No losing side is set, and because the flag is up, a loss reported during the cleanup is not
    // announced.
    _isBattleOver = true;
    // The monsters first, those on the common lane among them, while their arenas still have their nodes.
    _monsterMgr->cleanUp();
    for (const auto& board : _playerObj)
        board->cleanUp();
    // Goes last so that bullets handed back while the boards clean up do not remain in the pool.
    _bulletFactory.cleanUp();
}

MoruPtr BattleManager::createMoru(PlayerObj& board, int side, const MoruBuildInfo& info)
{
    return moru_factory::createObj(board, side, info);
}

std::unique_ptr<BulletObj> BattleManager::createBullet(MoruObj& from, MonsterObj& target)
{
    return _bulletFactory.createObj(from, target);
}

void BattleManager::recycleBullet(std::unique_ptr<BulletObj> bullet)
{
    _bulletFactory.recycle(std::move(bullet));
}

} // namespace moru
