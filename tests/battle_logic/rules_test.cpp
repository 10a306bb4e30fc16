// The rules that the fixture matches reach rarely or never, and those on which a peer could easily differ.

#include "battle_logic/battle_obj/moru/area_moru.h"
#include "battle_logic/battle_obj/moru/status_moru.h"
#include "battle_logic/manager/co_battle_manager.h"
#include "test_match.h"

#include <cmath>

namespace moru::test {
namespace {

/// A type that does nothing by itself, to be the maker of a trap or a status.
constexpr int IDLE_TYPE = 29;

// The radius of 60 decides which distances in the tests set off a trap: one at 500 reaches a
// monster at 450.
CreatureParams trapAt(double distance, double damage)
{
    return {.damage = damage, .triggerRadius = 60, .targetDistance = distance};
}

int countMonsters(const TestMatch& match, int side)
{
    int count = 0;
    for ([[maybe_unused]] const MonsterObj& monster : match.battle->getMonsterMgr().getMonsters(side))
        ++count;
    return count;
}

TEST(Traps, TwoOnOneSpotKillOnceAndTheBombStillGoesOff)
{
    TestMatch match;
    MoruObj& maker = match.place(IDLE_TYPE, 1);
    match.board().addCreature(std::make_unique<ThornsObj>(maker, trapAt(500, 100)));
    match.board().addCreature(std::make_unique<ThornsObj>(maker, trapAt(500, 100)));
    match.board().addCreature(std::make_unique<BombObj>(maker, trapAt(500, 100), 60, false));
    // Side 2 may already have monsters, so the check is on the difference.
    const int waiting = countMonsters(match, 2);

    // With 50 HP against a damage of 100, one trap is enough to kill. A second kill of the same
    // monster would pay another 10 SP and send side 2 another monster.
    match.spawn(50, 450);
    match.runBoard(1);

    EXPECT_EQ(match.board().getSp(), 1010);
    EXPECT_EQ(countMonsters(match, 2), waiting + 1);
    EXPECT_EQ(match.board().getCreatureCount(), 2);
}

TEST(Traps, OnTheSharedLaneEachBoardsActOnceEvenAfterAClearUp)
{
    TestMatch match(makeInfo(BATTLE_TYPE::COOPERATION));
    const MonsterPtr monster = match.spawn(1000, 800);
    match.runTo(2);
    match.board().clearUpAllCreature();

    for (const int side : SIDES) {
        // The damages differ so that the sum tells who acted: 899 HP means once each, while a
        // second act of side 1 would give 898 and a missing side 2 would give 999.
        CreatureParams zone = trapAt(830, side == 1 ? 1 : 100);
        zone.interval = 5;
        match.board(side).addCreature(std::make_unique<RadiationObj>(match.place(IDLE_TYPE, 1, 1, side), zone));
    }
    // Five frames after frame 2, which is one interval of the zones.
    match.runTo(7);
    EXPECT_EQ(monster->getHp(), 1000 - 1 - 100);
}

TEST(Auras, AddUpAndAreTakenBack)
{
    TestMatch match;
    const MoruObj& host = match.place(17, 2);
    EXPECT_EQ(host.getFatalRate(), 12);

    const MoruObj& left = match.place(29, 1);
    match.place(29, 3);
    match.place(29, 8);
    // The neighbours on cells 1 and 3 add 7 each, and the one on cell 8 adds nothing.
    EXPECT_EQ(host.getFatalRate(), 12 + 2 * 7);

    match.board().removeMoru(left);
    EXPECT_EQ(host.getFatalRate(), 12 + 7);
    EXPECT_EQ(host.getStatusNum(29), 1);
}

TEST(Auras, ASpeedModifierOfZeroStopsTheShotsAndANegativeOneDoesNot)
{
    for (const auto& [modifier, bullets] : {std::pair{0, 0}, {-1000, 1}}) {
        TestMatch match;
        match.spawn(1000);
        // The addition goes on top of RATE_VALUE, so subtracting that leaves exactly `modifier` as
        // the resulting speed rate.
        match.place(1, 15).changeAdditionAttr(ATTR::ATTACK_SPEED, modifier - RATE_VALUE);
        match.runBoard(40);
        EXPECT_EQ(match.board().getBulletCount(), bullets) << modifier;
    }
}

TEST(Afterimages, AnInfiniteAngleIsHarmless)
{
    TestMatch match;
    const MonsterPtr monster = match.spawn(1000);
    // The cast to a reference throws if the board builds another class for type 36, so the test
    // cannot go on with the wrong one.
    auto& moru = dynamic_cast<MoruObj_36&>(match.board().addMoruByInfo({.qxType = 36, .grade = 10, .posIndex = 1}));
    // Brings the speed rate to zero, which is what drives the angle to infinity.
    moru.changeAdditionAttr(ATTR::ATTACK_SPEED, -RATE_VALUE);
    match.runBoard(200);
    EXPECT_EQ(monster->getHp(), 1000);
    EXPECT_TRUE(std::isfinite(moru.getShadowClonedList().front().getDegrees()));
}

TEST(Stars, NoMoveTakesAMoruPastSeven)
{
    const struct {
        int source;
        int target;
        bool allowed;
    } cases[] = {{1, 1, false}, {20, 1, false}, {39, 1, false}, {44, 44, false}, {44, 1, true}, {25, 25, true}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.source);
        TestMatch match(makeInfo(BATTLE_TYPE::COOPERATION));
        match.place(each.source, 1, MAX_STAR_NUM);
        match.place(each.target, 2, MAX_STAR_NUM);
        EXPECT_EQ(match.board().moveMoru(1, 2), each.allowed);
        match.board().subMoruStar({});
        // Both cells are read after allowed moves too, so such a move must leave neither of them
        // empty nor change a star count.
        EXPECT_EQ(match.board().getMoru(1)->getStar(), MAX_STAR_NUM);
        EXPECT_EQ(match.board().getMoru(2)->getStar(), MAX_STAR_NUM);
    }
}

TEST(Stars, AtSevenType37KillsOutrightAndTakesAShareOfABoss)
{
    // From 1000 HP the elite loses 60 and the boss 220, so the same hit costs a boss 160 more.
    for (const auto& [type, hpLeft] :
         {std::pair{MONSTER_TYPE::NORMAL, 0}, {MONSTER_TYPE::ELITE, 940}, {MONSTER_TYPE::BOSS_3, 780}}) {
        TestMatch match;
        const MonsterPtr monster = match.spawn(1000, 0, type);
        match.place(37, 1, MAX_STAR_NUM).onHit(*monster);
        EXPECT_EQ(monster->getHp(), hpLeft);
    }
}

TEST(Bosses, OneThatEndsInItsOwnStepStillUsesTheSkillDue)
{
    TestMatch match;
    const MoruObj& moru = match.place(IDLE_TYPE, 1);
    const MonsterPtr boss = match.spawn(1000, 0, MONSTER_TYPE::BOSS_3);
    match.runBoard(199);
    // One short of the end of the road, so that the 200th frame both ends the boss and makes its
    // skill due. A step that returned as soon as the boss ended would leave the moru unlocked.
    boss->setDistance(NORMAL_ROAD_LENGTH - 1);
    match.runBoard(1);
    EXPECT_TRUE(boss->hasEnded());
    EXPECT_TRUE(moru.isLocked());
}

TEST(Statuses, ARateStatusIsCappedAndUndoneWhenItsTimeIsUp)
{
    TestMatch match(makeInfo(BATTLE_TYPE::COOPERATION));
    const MonsterPtr monster = match.spawn(1000, 800);
    match.runTo(1);

    FrozenStatus frozen(match.place(IDLE_TYPE, 1), {.duration = 3});
    // Rates are in thousandths: 250 slows a speed of 100 to 75, and 500 is the cap.
    frozen.setRate(250, 500);
    dynamic_cast<CoBattleManager&>(*match.battle).updateCommonMonsterList(frozen);
    EXPECT_EQ(monster->getSpeed(), 75);
    // 250 + 400 would be 650, but the cap holds it at 500, so the speed is 50 and not 35.
    monster->getUniqueStatus<FrozenStatus>()->addRate(400);
    EXPECT_EQ(monster->getSpeed(), 50);

    match.runBoard(3);
    EXPECT_EQ(monster->getSpeed(), 100);
    EXPECT_FALSE(monster->hasStatus(StatusKind::Frozen));
    EXPECT_EQ(monster->getUniqueStatus<FrozenStatus>(), nullptr);
}

TEST(Statuses, TheAlternativeType13RenewsItsStatusInsteadOfStackingIt)
{
    TestMatch match;
    const MonsterPtr monster = match.spawn(1000);
    // Built by hand instead of by the board, so init() has to be called here before the first hit.
    const auto moru = std::make_shared<MoruObj_13_old>(match.board(), 1, MoruBuildInfo{.qxType = 13, .posIndex = 1});
    moru->init();
    moru->onHit(*monster);
    match.runBoard(5);
    moru->onHit(*monster);
    // A stacked second status would lower the defense further. The frame count is back at 0 after
    // five frames, which shows that the second hit restarted the status.
    EXPECT_DOUBLE_EQ(monster->getDefense(), 98.4);
    EXPECT_EQ(monster->getUniqueStatus<BreakUpStatus>()->getFrameCount(), 0);
}

} // namespace
} // namespace moru::test
