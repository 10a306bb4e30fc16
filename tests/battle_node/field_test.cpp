/*
 * Puts the field on screen over a hand-made match and judges it by what can be seen: texture
 * paths, label texts, node transforms and log lines. Each field test builds a Field, places moru
 * and releases monsters, then moves time on. Field::play runs a logic frame with each drawn one,
 * while client.run lets animations go on without the test stepping the logic. The last test needs
 * no field and checks how PendingHits picks from waiting hits.
 */
#include "battle_node/damage_fly_num.h"
#include "battle_node/field_fixture.h"
#include "battle_node/field_preload.h"
#include "battle_node/pending_hits.h"
#include "battle_node/shadow_cloned.h"
#include "data/cfg_moru.h"
#include "host/director/director.h"
#include "support/log_capture.h"
#include "ui/tool/color_tool.h"

namespace moru::test {
namespace {

using namespace testing;

constexpr std::array MODES{BATTLE_TYPE::NORMAL, BATTLE_TYPE::COOPERATION};

// Lists shown sprites only, and keeps duplicates, so two equal lists mean the same pictures in the
// same visiting order. Hidden nodes do not appear and need a check of their own.
std::vector<std::string> picturesOf(host::Node& root)
{
    std::vector<std::string> paths;
    for (const host::Sprite* sprite : shownUnder<host::Sprite>(root))
        paths.push_back(sprite->getTexturePath());
    return paths;
}

// Takes the info by value so that callers can pass a braced list while onBeHit gets a named
// variable.
void hit(MonsterObj& monster, HitInfo info)
{
    monster.onBeHit(info);
}

TEST(Field, EveryMoruTypeFightsAndMergesWithoutAMissingResource)
{
    for (int qxType = 1; qxType <= MORU_TYPE_COUNT; ++qxType) {
        SCOPED_TRACE(qxType);
        // Created before the field, so messages from building the field are captured too.
        const LogCapture log;
        // Odd types play the cooperation mode and even types the normal one: type 1 takes index 1.
        Field field(MODES.at(static_cast<std::size_t>(qxType % 2)), qxType);
        // Must follow the construction of the field, which is what stores the battle info.
        preloadBattleField(battle_data().battleInfo());
        for (const int side : SIDES) {
            PlayerObj& board = field.battle().getBoard(side);
            for (const int cell : {1, 2, 3})
                field.place(side, cell, qxType);
            field.place(side, 4, qxType, MAX_STAR_NUM);
            board.moveMoru(1, 2);
            board.upgradeMoru(1);
            field.release(side, MONSTER_TYPE::ELITE, 1e7, 300);
        }
        // Cell 4 takes no part in the move from cell 1 to cell 2, so its node is still there to be
        // looked up.
        EXPECT_THAT(picturesOf(field.client.get("moru-1-4")), Contains(StartsWith(T("moru/%d/", qxType))));
        field.play(800);
        EXPECT_THAT(log.lines(), Each(Not(HasSubstr("[VEK_ERROR]"))));
    }
}

TEST(Field, EveryMonsterAndBossWalksAndCastsWithoutAMissingResource)
{
    for (const BATTLE_TYPE mode : MODES) {
        const LogCapture log;
        Field field(mode);
        // A full board means that a skill finds a moru in whichever cell it picks.
        for (int cell = 1; cell <= MAX_MORU_NUM; ++cell)
            field.place(Field::FAR, cell, 1);
        for (const int type : {1, 2, 3, 4, 5, 6, 101, 102, 103, 104}) {
            const MonsterPtr monster = field.release(Field::FAR, static_cast<MONSTER_TYPE>(type), 1e7);
            for (std::size_t kind = 0; kind < STATUS_KIND_COUNT; ++kind)
                monster->addStatusCount(static_cast<StatusKind>(kind));
            // The eight pictures are the body and what the statuses add when all kinds are present
            // at once. A new status with its own picture changes this count.
            EXPECT_THAT(picturesOf(Field::nodeOf(*monster)), AllOf(Contains(T("monster/%d.png", type)), SizeIs(8)));
            // Calls the view directly, so every step is drawn for each type whether or not the
            // logic would cast it.
            for (int step = 1; step <= 5; ++step)
                dynamic_cast<MonsterView&>(*monster->getNode()).onUseSkill(monster->getType(), step);
        }
        // The monsters of the loop are still on the road here, so all ten walk together.
        field.play(1500);
        EXPECT_THAT(log.lines(), Each(Not(HasSubstr("[VEK_ERROR]"))));
    }
}

TEST(Field, TheFarSideIsTurnedOrMirroredButReadsUpright)
{
    for (const BATTLE_TYPE mode : MODES) {
        Field field(mode);
        const MoruObj& moru = field.place(Field::FAR, 1, 36);
        const MonsterPtr boss = field.release(Field::FAR, MONSTER_TYPE::BOSS_4, 5000, 300);
        // Takes 70 from 5000, which gives the texts 4930 and 70 looked up below.
        hit(*boss, {.damage = 70, .isCrit = true});
        field.battle().getBoard(Field::FAR).addMoruSkillEffect(10, {}, 25);
        field.client.run(0.6);

        // In the normal mode the far side is turned by half a circle, so both signs flip; in
        // cooperation it is mirrored and only y flips. A point (100, -300) is seen at (-100, 300)
        // in the first and at (100, 300) in the second.
        const double xSign = mode == BATTLE_TYPE::NORMAL ? -1 : 1;
        const auto expectAt = [&](host::Vec2 seen, Point point) {
            EXPECT_LT((seen - Field::onScreen({xSign * point.x, -point.y})).length(), 1e-6);
        };
        expectAt(Client::centerOf(Field::nodeOf(moru)), moru.getPos());
        expectAt(Client::centerOf(Field::nodeOf(*boss)), boss->getPos());
        // The first afterimage starts straight above its moru, in the side's own coordinates.
        const host::Node& afterimage = *shownUnder<ShadowCloned>(field.scene->map).at(0)->getChildren().at(0);
        expectAt(afterimage.convertToWorldSpace({afterimage.getContentSize().width / 2, 200}),
                 gMT::pAdd(moru.getPos(), {0, 200}));

        for (const char* path : {"'4930'", "'70'", "'SP +25'", "moru-1-1/spIcon"}) {
            const host::Transform transform = field.client.get(path).getNodeToWorldTransform();
            // A half turn would make xAxis.x negative, and a mirror image would make yAxis.y
            // differ from it. Equal positive values mean upright text with an even scale.
            EXPECT_GE(transform.xAxis.x, 0.5) << path;
            EXPECT_NEAR(transform.yAxis.y, transform.xAxis.x, 1e-9) << path;
        }
    }
}

TEST(Field, ANodeLentAgainShowsNothingOfItsLastObject)
{
    Field field;
    MoruObj& spinner = field.place(Field::FAR, 1, 26);
    field.place(Field::FAR, 2, 26);
    // The status, the lock, the poison and the hit each leave something on the nodes that the next
    // owner must not inherit.
    spinner.addStatusCount(11);
    spinner.lock();
    const MonsterPtr poisoned = field.release(Field::FAR, MONSTER_TYPE::NORMAL, 900);
    poisoned->addStatusCount(StatusKind::Poison);
    hit(*poisoned, {.damage = 1, .fromType = 22});
    field.play(10);
    host::Node& moruNode = Field::nodeOf(spinner);
    host::Node& monsterNode = Field::nodeOf(*poisoned);
    // Without a turned icon the check at the end would pass for nothing.
    ASSERT_NE(moruNode.findNode("spIcon")->getRotation(), 0);

    field.battle().getBoard(Field::FAR).removeMoru(spinner);
    poisoned->destroy();
    // Proves that the very same node has been lent again, as the checks on it would say nothing
    // about a fresh one. The new owner also differs in side and type.
    ASSERT_EQ(&Field::nodeOf(field.place(Field::OWN, 7, 3)), &moruNode);
    ASSERT_EQ(&Field::nodeOf(*field.release(Field::OWN, MONSTER_TYPE::NINJA, 55)), &monsterNode);
    EXPECT_THAT(picturesOf(monsterNode), ElementsAre("monster/2.png"));
    EXPECT_EQ(shownUnder<host::Label>(monsterNode).at(0)->getString(), "55");

    // Gives animations left over from the former owner time to show themselves.
    field.client.run(1);
    EXPECT_THAT(picturesOf(moruNode), Each(AnyOf(StartsWith("moru/3/"), StartsWith("moru/star"))));
    // The own side is not turned, so a value of 1 rules out both a leftover spin and the turn of
    // the far side.
    EXPECT_NEAR(moruNode.findNode("spIcon")->getNodeToWorldTransform().yAxis.y, 1, 1e-9);
}

TEST(Field, TheBossEntryOnlyMovesNodesAndReportsOnceForEachSide)
{
    Field field(BATTLE_TYPE::NORMAL, 1, 2);
    const MonsterPtr monster = field.release(Field::OWN, MONSTER_TYPE::NORMAL, 900);
    host::Node& node = Field::nodeOf(*monster);
    field.play(100);
    field.scene->keyFrames.set(20, {});
    field.battle().onPerFrame();
    // Kept for comparison: clearing the road for the boss must not pay as a kill does.
    const auto sp = field.battle().getBoard(Field::OWN).getSp();

    field.scene->map.doBossBornEffect();
    field.client.run(2.75);
    // The node has been drawn in and faded out, yet the monster in the logic lives on. Both
    // reports follow within the next 0.1 seconds, one for each side.
    EXPECT_EQ(node.getPosition(), host::Vec2(0, -120));
    EXPECT_EQ(node.getOpacity(), 0);
    EXPECT_FALSE(monster->hasEnded());
    EXPECT_EQ(field.battle().getBoard(Field::OWN).getSp(), sp);
    EXPECT_THAT(field.peer.takeRequests(), IsEmpty());
    field.client.run(0.1);
    EXPECT_THAT(field.peer.takeRequests(), ElementsAre(HasSubstr("bossReady"), HasSubstr("bossReady")));

    field.battle().realEnterBossStage();
    EXPECT_EQ(Field::nodeOf(*field.release(Field::OWN, MONSTER_TYPE::NORMAL, 900)).getOpacity(), 255);
    // Playing the effect again must not report a second time.
    field.scene->map.doBossBornEffect();
    field.client.run(3);
    EXPECT_THAT(field.peer.takeRequests(), IsEmpty());
}

TEST(Field, EffectsTakeThemselvesAway)
{
    Field field;
    ArenaView& arena = field.scene->map.getArena(false);
    // Taken before any effect starts, so it holds the pictures of the empty field.
    const auto quiet = picturesOf(field.scene->map);
    for (int qxType = 1; qxType <= MORU_TYPE_COUNT; ++qxType)
        arena.addMoruSkillEffect(qxType, {}, 5);
    arena.createBossHitEffect({.qxType = 3, .star = 4}, {});
    arena.createSubStarEffect({.qxType = 3}, {}, {100, -300});
    const MonsterPtr boss = field.release(Field::FAR, MONSTER_TYPE::BOSS_4, 5000);
    dynamic_cast<MonsterView&>(*boss->getNode()).onUseSkill(MONSTER_TYPE::BOSS_4, 1);
    // The boss goes right after its cast, so the skill effect has to end without its owner.
    boss->destroy();

    field.client.run(3);
    EXPECT_EQ(picturesOf(field.scene->map), quiet);
    // Catches nodes that are left behind but hidden, which the comparison of pictures misses.
    gUITool::doFuncVisit(field.scene->map, [](host::Node& node) {
        if (node.getName().ends_with("Layer")) {
            EXPECT_THAT(node.getChildren(), IsEmpty()) << node.getName();
        }
    });
}

TEST(DamageNumbers, AMonsterGetsItsLastFourAndADeadOneNone)
{
    Field field;
    const MonsterPtr elite = field.release(Field::OWN, MONSTER_TYPE::ELITE, 9000);
    for (const double damage : {1, 2, 3, 4})
        hit(*elite, {.damage = damage});
    hit(*elite, {.damage = 5, .isCrit = true});
    hit(*elite, {.damage = 6, .isCrit = true, .isFatal = true});
    // The hit takes all 7 points of hp, so the monster dies and its number must not show.
    hit(*field.release(Field::OWN, MONSTER_TYPE::NORMAL, 7), {.damage = 7});
    field.client.run(0.1);

    std::vector<std::pair<std::string, host::Color>> numbers;
    for (DamageFlyNum* number : shownUnder<DamageFlyNum>(field.scene->map)) {
        const host::Label& label = *shownUnder<host::Label>(*number).at(0);
        numbers.emplace_back(label.getString(), label.getTextColor());
    }
    // Newest first: six hits leave 6, 5, 4 and 3. The number 6 is both critical and fatal, and the
    // fatal colour wins.
    EXPECT_THAT(numbers, ElementsAre(Pair("6", gColor::DAMAGE_RED), Pair("5", gColor::DAMAGE_YELLOW),
                                     Pair("4", gColor::DAMAGE_WHITE), Pair("3", gColor::DAMAGE_WHITE)));
    field.client.run(1);
    EXPECT_THAT(shownUnder<DamageFlyNum>(field.scene->map), IsEmpty());
}

TEST(DamageNumbers, StayClearOfTheLivesAndTheOtherPlayersPanel)
{
    Field field;
    // The strip of lives and timer at the battle centre is 80 high, and the banner of a boss stage reaches 6 lower.
    // The other player's panel hangs 110 from the top.
    const double stripBottom = gScreenTool().battlecp.y - 46;
    const double panelBottom = gScreenTool().top - 110;
    const double roadLength = field.battle().getMap().getMaxDistance();
    for (const int side : {Field::OWN, Field::FAR}) {
        const double ceiling = side == Field::OWN ? stripBottom : panelBottom;
        // Walks the road in 24 equal steps, starting at 0 and staying below its full length, where
        // there is no position.
        for (double distance = 0; distance < roadLength; distance += roadLength / 24) {
            const MonsterPtr monster = field.release(side, MONSTER_TYPE::ELITE, 1e6, distance);
            // Four hits fill the limit of a monster, so its numbers stack as high as they can.
            // Together they take 10,000 of the 1e6 hp, and the monster survives.
            for (const double damage : {1000, 2000, 3000, 4000})
                hit(*monster, {.damage = damage});
            // Each number is at the top of its rise.
            field.client.run(0.85);
            for (DamageFlyNum* number : shownUnder<DamageFlyNum>(field.scene->map)) {
                const host::Label& label = *shownUnder<host::Label>(*number).at(0);
                // Converting the upper edge to world space takes the scale and all parent nodes
                // into account.
                const double top = label.convertToWorldSpace({0, label.getContentSize().height}).y;
                EXPECT_LT(top, ceiling) << "side " << side << " at " << distance;
            }
            monster->destroy();
            // Lets the numbers disappear before the next position is measured.
            field.client.run(1);
        }
    }
}

TEST(Bursts, AMonsterGetsFourAndOneWithoutATargetShowsOnlyAlongsideThem)
{
    Field field;
    // Queues the effects with a target first, then those without one, all for the same monster id,
    // and counts the pictures they show.
    const auto burstsAfter = [&](int targeted, int untargeted) {
        for (int index = 0; index < targeted + untargeted; ++index) {
            field.battle().addEffectToQueue({.colorKey = 1,
                                             .context = &field.scene->map.getArena(true),
                                             .monsterId = 7,
                                             .noTarget = index >= targeted});
        }
        field.client.run(0.1);
        const auto shown = shownUnder<host::Sprite>(field.scene->map);
        const auto count = std::ranges::count_if(
            shown, [](const host::Sprite* sprite) { return sprite->getTexturePath().starts_with("sprite_frame/"); });
        // Lets these bursts end, so that the next call does not count them again.
        field.client.run(0.6);
        return count;
    };
    EXPECT_EQ(burstsAfter(0, 3), 0);
    // Four of the six with a target are shown, and both without one appear beside them.
    EXPECT_EQ(burstsAfter(6, 2), 6);
    EXPECT_EQ(burstsAfter(1, 0), 1);
}

TEST(PendingHits, TheChoiceFavoursNewFramesAndSpreadsOverMonsters)
{
    struct Hits {
        int frame;
        int monster;
        int count;
    };
    struct Case {
        std::vector<Hits> hits;
        std::map<int, std::size_t> chosen;
    };
    // Twelve hits in one frame are cut to seven, split 4 and 3 over the two monsters, while 6 and
    // 1 fit whole. In the third case the newer frame gives seven and the older one just a single
    // hit. In the last, frame 1 is dropped because frames 5 and 9 are newer.
    const std::vector<Case> cases{
        {{{1, 1, 6}, {1, 2, 1}}, {{1, 6}, {2, 1}}},
        {{{1, 1, 6}, {1, 2, 6}}, {{1, 4}, {2, 3}}},
        {{{1, 1, 2}, {1, 2, 1}, {2, 3, 4}, {2, 4, 4}}, {{2, 1}, {3, 4}, {4, 3}}},
        {{{1, 1, 1}, {5, 2, 1}, {9, 3, 1}}, {{2, 1}, {3, 1}}},
    };
    // One object serves all cases, so hits that a flush left waiting would show up in the next
    // case.
    PendingHits<int> pending;
    for (const Case& test : cases) {
        for (const Hits& hits : test.hits)
            for (int index = 0; index < hits.count; ++index)
                pending.add(hits.frame, hits.monster, index);
        std::map<int, std::size_t> chosen;
        for (const auto& [monster, group] : pending.flush(2).groups)
            chosen[monster] = group.size();
        EXPECT_EQ(chosen, test.chosen);
    }
}

} // namespace
} // namespace moru::test
