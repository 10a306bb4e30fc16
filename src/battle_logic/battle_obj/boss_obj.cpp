/*
 * Moves a boss and then runs its skill in each update. Skills are timed by the boss's own frame
 * count against an interval looked up by monster type: two bosses act on every multiple of it, the
 * other two restart the count to run a cycle of several steps. onUseSkill only tells the view
 * which step to show.
 */
#include "battle_logic/battle_obj/boss_obj.h"

#include "battle_logic/battle_obj/player_obj.h"
#include "data/cfg_monster.h"

#include <cmath>

namespace moru {
namespace {

constexpr double HEAL_FACTOR = 1.2;
constexpr int SUMMON_INTERVAL = 50;
constexpr std::array SUMMONS{MONSTER_TYPE::NORMAL, MONSTER_TYPE::NORMAL, MONSTER_TYPE::NINJA};

} // namespace

BossObj::BossObj(PlayerObj& board, MONSTER_TYPE type, int id)
    : MonsterObj(board, type, id), _skillInterval(loadCfg<cfg_boss_skill>().at(static_cast<int>(type)).interval)
{}

void BossObj::updatePerFrame()
{
    move();
    updateSkill();
}

void BossObj::onUseSkill(int step) const
{
    updateRenderNode(&MonsterView::onUseSkill, getType(), step);
}

void BossObj1::updateSkill()
{
    if (getFrameCount() % _skillInterval != 0)
        return;
    getContext().randomAllMoru();
    onUseSkill(1);
}

void BossObj2::updateSkill()
{
    // With an interval of 100 the steps fall on frames 100, 200 and 300; the reset then makes the
    // next frame 1 again.
    if (getFrameCount() == _skillInterval) {
        getContext().removeRandomMoru();
        onUseSkill(1);
    } else if (getFrameCount() == 2 * _skillInterval) {
        getContext().clearUpAllCreature();
        onUseSkill(2);
        onUseSkill(4);
    } else if (getFrameCount() == 3 * _skillInterval) {
        heal(std::floor(getHp() * HEAL_FACTOR));
        onUseSkill(3);
        resetFrameCount();
    }
}

void BossObj3::updateSkill()
{
    if (getFrameCount() % _skillInterval != 0)
        return;
    getContext().lockOneRandomMoru();
    onUseSkill(1);
}

void BossObj4::updateSkill()
{
    if (getFrameCount() == _skillInterval) {
        _summonCount = 0;
        resetFrameCount();
        onUseSkill(1);
    }
    if (!_summonCount)
        return;
    // The first summon comes in the frame that starts the cycle, since 0 % 50 is 0. Given an
    // interval above 101, the others follow at counts 50 and 100, and count 101 ends the series.
    if (*_summonCount == std::ssize(SUMMONS))
        _summonCount.reset();
    else if (getFrameCount() % SUMMON_INTERVAL == 0)
        summon(SUMMONS[(*_summonCount)++]);
}

void BossObj4::summon(MONSTER_TYPE type)
{
    MonsterSource& source = getBattle().getMonsterSource();
    const MonsterPtr monster = source.createMonster(type, getSideIndex(), source.getCurMonsterHp(type));
    monster->setDieSilence();
    getContext().addMonster(monster);
}

} // namespace moru
