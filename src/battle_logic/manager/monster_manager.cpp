/*
 * Decides which monster each side gets at which frame, and with how much HP. A new round clears
 * what is left of the last one, restarts the frame count and lets the subclass fill one map per
 * side, ordered by frame; monsters are then taken out one at a time as the count reaches them. HP
 * starts from a base that the subclass reads from its own table by round and growth step, and is
 * then scaled here by kind.
 */
#include "battle_logic/manager/monster_manager.h"

#include "battle_logic/battle_obj/player_obj.h"
#include "data/cfg_monster.h"

#include <algorithm>
#include <cmath>

namespace moru {
namespace {

constexpr int FIRST_STEP_FRAME = 50;
constexpr double ELITE_FACTOR = 5;

constexpr int DUEL_STEP_FRAMES = 500;
constexpr double FIRST_BOSS_FACTOR = 25;
constexpr double LATER_BOSS_FACTOR = 15;

constexpr int CO_SPAWN_INTERVAL = 50;
constexpr int CO_SPAWN_COUNT = 10;
constexpr int CO_NINJA_FRAME = 250;
constexpr int CO_ELITE_FRAME = 500;
constexpr int CO_LAST_SPAWN_FRAME = 550;
constexpr double CO_DEFAULT_BOSS_RATE = 10000;

/// Rounds past the table's end use its last row.
const MonsterHpRow& getHpRow(const CfgList<MonsterHpRow>& table, int round)
{
    // With 30 rows, round 0 reads row 1 and round 31 reads row 30.
    return table.at(std::min(std::max(round, 1), table.size()));
}

} // namespace

WaveManager::WaveManager(PlayerObj& first, PlayerObj& second, int stepFrames)
    : _boards{&first, &second}, _stepFrames(stepFrames)
{}

const BattleSettings& WaveManager::getSettings() const
{
    return _boards[0]->getBattle().getSettings();
}

double WaveManager::getMonsterHp(MONSTER_TYPE type, int step) const
{
    const double base = getBaseHp(step);
    // From a base of 101, a ninja gets 50, an elite 505 and a normal monster 101.
    if (isBossType(type))
        return base * getBossFactor();
    if (type == MONSTER_TYPE::NINJA)
        return std::floor(base / 2);
    return type == MONSTER_TYPE::ELITE ? base * ELITE_FACTOR : base;
}

double WaveManager::getMonsterHpByFrame(MONSTER_TYPE type, int frame) const
{
    // The division truncates: with 500-frame steps, frames 50 to 549 are step 1 and frame 550
    // begins step 2.
    return getMonsterHp(type, frame < FIRST_STEP_FRAME ? 0 : (frame - FIRST_STEP_FRAME) / _stepFrames + 1);
}

MonsterPtr WaveManager::createMonster(MONSTER_TYPE type, int side, double hp)
{
    MonsterPtr monster = _factory.createObj(*_boards[toIndex(side)], type);
    monster->setHp(hp);
    return monster;
}

int WaveManager::addMonster(MonsterPtr monster, int frame)
{
    auto& schedule = _schedules[toIndex(monster->getSideIndex())];
    // Nothing already scheduled is displaced: with 120 and 121 taken, a request for 120 lands on
    // 122.
    while (schedule.contains(frame))
        ++frame;
    schedule.emplace(frame, std::move(monster));
    return frame;
}

void WaveManager::scheduleBothSides(MONSTER_TYPE type, int frame)
{
    // HP is that of the spawn frame, not of the current one.
    for (const int side : SIDES)
        _schedules[toIndex(side)][frame] = createMonster(type, side, getMonsterHpByFrame(type, frame));
}

MonsterPtr WaveManager::getCurMonsterBySide(int side)
{
    auto& schedule = _schedules[toIndex(side)];
    // The first entry is the earliest. An overdue monster still comes out, but one per call, so
    // two that are due need two calls.
    if (schedule.empty() || schedule.begin()->first > getFrameCount())
        return nullptr;
    return std::move(schedule.extract(schedule.begin()).mapped());
}

MonsterPtr WaveManager::getBoss(double extraHp, int side)
{
    // The growth step is the table's row count: with 10 rows, a duel boss's base is baseHp plus
    // nine times extraHp. The extraHp argument comes on top, after the boss factor.
    const int lastStep = loadCfg<cfg_monster_hp>().size();
    return createMonster(getBossType(), side, getMonsterHp(getBossType(), lastStep) + extraHp);
}

void WaveManager::onNewRound()
{
    // The number must rise first, because fillSchedules reads it to pick the HP row and, in a
    // co-operative match, the kind of wave.
    ++_roundNum;
    cleanUp();
    resetFrameCount();
    fillSchedules();
}

void WaveManager::cleanUp()
{
    _schedules = {};
    _factory.clearMonsters();
}

MonsterManager::MonsterManager(PlayerObj& first, PlayerObj& second) : WaveManager(first, second, DUEL_STEP_FRAMES) {}

void MonsterManager::fillSchedules()
{
    const BattleSettings& settings = getSettings();
    // This order gives the ids, and lets a later kind take the frame of an earlier one.
    for (const MONSTER_TYPE type : {MONSTER_TYPE::ELITE, MONSTER_TYPE::NINJA, MONSTER_TYPE::NORMAL}) {
        const MonsterRow& row = loadCfg<cfg_monster>().at(static_cast<int>(type));
        // An interval of 0 means no spawns; without that check the loop would never advance. The
        // limit applies before the first delay is added: a round time of 10, an interval of 4 and
        // a delay of 3 give seconds 3, 7 and 11.
        for (int second = 0; row.bornInterval > 0 && second < settings.oneRoundTime; second += row.bornInterval)
            scheduleBothSides(type, (second + row.firstBornTime) * settings.logicFPS);
    }
}

void MonsterManager::onMonsterBeKilled(int side)
{
    // The extra monster is due one second after the kill. Its HP is fixed for that frame, even if
    // addMonster has to move it to a later one.
    const int frame = getFrameCount() + getSettings().logicFPS;
    const double hp = getMonsterHpByFrame(MONSTER_TYPE::NORMAL, frame);
    addMonster(createMonster(MONSTER_TYPE::NORMAL, OPPONENT_SIDE(side), hp), frame);
}

double MonsterManager::getBaseHp(int step) const
{
    const MonsterHpRow& row = getHpRow(loadCfg<cfg_monster_hp>(), getRoundNum());
    return row.baseHp + row.extraHp * (step - 1);
}

double MonsterManager::getBossFactor() const
{
    return getRoundNum() == 1 ? FIRST_BOSS_FACTOR : LATER_BOSS_FACTOR;
}

CoMonsterManager::CoMonsterManager(PlayerObj& first, PlayerObj& second) : WaveManager(first, second, CO_SPAWN_INTERVAL)
{}

bool CoMonsterManager::isSpecialRound() const
{
    // This lookup is not clamped as in getHpRow: a round without a row is not special, yet still
    // takes its HP from the last row.
    const MonsterHpRow* row = loadCfg<cfg_co_monster_hp>().find(getRoundNum());
    return row && row->isSpecial;
}

bool CoMonsterManager::isBossRound() const
{
    const MonsterHpRow* row = loadCfg<cfg_co_monster_hp>().find(getRoundNum());
    return row && row->bossRate;
}

MONSTER_TYPE CoMonsterManager::getBossType() const
{
    // Counts 0 to 3 give types 101 to 104, and count 4 starts again at 101.
    return static_cast<MONSTER_TYPE>(BOSS_BEGIN_INDEX + 1 + _bossCount % BOSS_MAX_TYPE);
}

bool CoMonsterManager::isMonsterBornOver() const
{
    return getFrameCount() > CO_LAST_SPAWN_FRAME;
}

void CoMonsterManager::fillSchedules()
{
    if (isBossRound()) {
        // Schedule before counting: the increment already moves getBossType on to the next boss.
        scheduleBothSides(getBossType(), FIRST_STEP_FRAME);
        ++_bossCount;
        return;
    }
    if (isSpecialRound()) {
        // These go first so that the loop below skips their frames. Frames 250 and 500 would be
        // spawns 4 and 9, which leaves eight normal monsters per side.
        scheduleBothSides(MONSTER_TYPE::ELITE, CO_ELITE_FRAME);
        scheduleBothSides(MONSTER_TYPE::NINJA, CO_NINJA_FRAME);
    }
    for (int spawn = 0; spawn < CO_SPAWN_COUNT; ++spawn)
        if (const int frame = FIRST_STEP_FRAME + spawn * CO_SPAWN_INTERVAL; !isScheduled(frame))
            scheduleBothSides(MONSTER_TYPE::NORMAL, frame);
}

double CoMonsterManager::getBaseHp(int step) const
{
    const MonsterHpRow& row = getHpRow(loadCfg<cfg_co_monster_hp>(), getRoundNum());
    // Here step 1 already includes one extraHp, unlike in a duel: the spawn at frame 50 has baseHp
    // plus extraHp, the one at 500 baseHp plus ten times extraHp.
    return row.baseHp + row.extraHp * step;
}

double CoMonsterManager::getBossFactor() const
{
    const MonsterHpRow* row = loadCfg<cfg_co_monster_hp>().find(getRoundNum());
    return (row && row->bossRate ? *row->bossRate : CO_DEFAULT_BOSS_RATE) / RATE_VALUE;
}

} // namespace moru
