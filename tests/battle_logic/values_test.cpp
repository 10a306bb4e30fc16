/*
 * Checks the plain value types of the battle logic, with no scene or client: seeded random draws,
 * packed commands, key frame lateness, road distances and a sine and cosine routine. The tests
 * share no state, as each builds the objects it needs. Most walk a table of inputs and expected
 * results, so a new case is one more row.
 */
#include "battle_logic/battle_command.h"
#include "battle_logic/battle_map.h"
#include "battle_logic/battle_random.h"
#include "battle_logic/battle_trig.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>

namespace moru {
namespace {

TEST(BattleRandom, FollowsTheSharedSequenceFromAnySeed)
{
    // Seeds that differ by a multiple of 65537 draw alike. The rows fit a state that becomes state
    // * 67 mod 65537 at each draw, with the result state * 1000 / 65537 rounded down, plus one:
    // seed 67 gives 4489, then 68 + 1 = 69. A state of 0 counts as 1, so seed 0 starts with 2,
    // while 65537 first draws 1.
    const std::vector<std::pair<std::int64_t, std::array<int, 3>>> cases{
        {67, {69, 590, 478}},
        {0, {2, 69, 590}},
        {65537, {1, 2, 69}},
        {67 - 65537, {69, 590, 478}},
        {67 + 65537 * 100'000'000'000'000, {69, 590, 478}},
    };
    for (const auto& [seed, draws] : cases) {
        BattleRandom random;
        random.setSeed(seed);
        for (const int draw : draws)
            EXPECT_EQ(random.random(1000), draw) << "seed " << seed;
    }
}

TEST(BattleRandom, EveryDrawTakesOneStepUnlessItHasNoRateOrNoSeed)
{
    // Without a seed a ranged draw gives its lower bound and a chance fails.
    BattleRandom random;
    EXPECT_EQ(random.random(3, 9), 3);
    EXPECT_FALSE(random.randomInRange(500));

    random.setSeed(1);
    EXPECT_FALSE(random.randomInRange(std::nullopt));
    EXPECT_FALSE(random.randomInRange(0));
    EXPECT_FALSE(random.pick(0));
    // Two of the three calls moved the state from 1 to 67 * 67. The missing rate took no step,
    // whereas the rate of 0 and the pick from nothing did.
    EXPECT_EQ(random.getSeed(), 67 * 67);
}

TEST(BattleCommand, PacksAndParses)
{
    // Read 2100314 as side 2, command 1 (move), from cell 03 to cell 14.
    const std::vector<std::pair<int, BattleCommand>> cases{
        {1200000, BattleCommand::buy(1)},
        {2100314, BattleCommand::move(2, 3, 14)},
        {1350000, BattleCommand::upgrade(1, 5)},
        {0, {}},
    };
    for (const auto& [packed, command] : cases) {
        EXPECT_EQ(command.pack(), packed);
        EXPECT_EQ(parseOneCommand(packed), command);
        EXPECT_EQ(command.isNothing(), packed == 0);
    }
}

TEST(BattleCommand, ANumberOutOfRangeNeverNamesASide)
{
    // Divided by SIDE_INDEX_MASK this gives 2^32 + 1, which would turn into side 1 if it were cut
    // to 32 bits before the range check.
    const std::int64_t wrapsToSideOne = ((std::int64_t{1} << 32) + 1) * SIDE_INDEX_MASK + 200000;
    for (const std::int64_t packed : {std::int64_t{-1}, wrapsToSideOne, std::numeric_limits<std::int64_t>::min()})
        EXPECT_FALSE(isSide(parseOneCommand(packed).sideIndex)) << packed;
}

TEST(KeyFrameList, TellsHowFarAheadTheKeyFramesAre)
{
    KeyFrameList list;
    // The second value counts the frames left to the next key frame: at frame 1 with an interval
    // of 5 it is 4. The first drops to -1 once the frame has passed the last key frame in the
    // list.
    EXPECT_EQ(list.getLateKeyFrameCount(0, 5), (Lateness{0, 5}));
    EXPECT_EQ(list.getLateKeyFrameCount(1, 5), (Lateness{-1, 4}));
    list.append({BattleCommand::buy(2)});
    EXPECT_EQ(list.getLateKeyFrameCount(5, 5), (Lateness{0, 5}));
    EXPECT_EQ(list.getLateKeyFrameCount(6, 5), (Lateness{-1, 4}));
    EXPECT_THAT(list.getKeyFrameCommands(5, 5), testing::Pointee(CommandList{BattleCommand::buy(2)}));
    EXPECT_EQ(list.getKeyFrameCommands(10, 5), nullptr);
}

TEST(BattleMap, DistancesAndPointsConvertBothWays)
{
    constexpr BattleMap duel(MAP_MODE::NORMAL);
    constexpr BattleMap coop(MAP_MODE::COOPERATION);
    // The duel rows sit around the corners at 615 and 1551, where the heading changes. The legs
    // add up to 615 + 936 + 615 = 2166, and that end point itself is no longer on the road.
    const struct {
        BattleMap map;
        double distance;
        Point pos;
        double rotation;
    } cases[] = {
        {duel, 0, {-468, -760}, 90},  {duel, 614.5, {-468, -145.5}, 90}, {duel, 615, {-468, -145}, 0},
        {duel, 1551, {468, -145}, 0}, {duel, 2165, {468, -759}, 90},     {coop, 750, {-450, 0}, 90},
        {coop, 1719, {519, 0}, 0},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.distance);
        EXPECT_EQ(each.map.getPosByDistance(each.distance), each.pos);
        EXPECT_EQ(each.map.getDistanceByPos(each.pos), each.distance);
        EXPECT_EQ(each.map.getCreatureRotatiton(each.distance), each.rotation);
    }
    EXPECT_FALSE(duel.getPosByDistance(2166));
    EXPECT_FALSE(coop.getPosByDistance(1720));
    EXPECT_EQ(coop.getPosByPosIndex(15), (Point{312, -204}));
    EXPECT_FALSE(coop.getPosByPosIndex(16));
}

TEST(SinCos, StaysAccurateOverALongMatch)
{
    for (int step = -100'000; step <= 1000; ++step) {
        const double angle = step * 0.0317;
        const SinCos result = sinCos(angle);
        // The tolerance is just above the epsilon of a double, about 2.22e-16. ASSERT stops at the
        // first miss, as the loop has over a hundred thousand steps.
        ASSERT_NEAR(result.sin, std::sin(angle), 2.3e-16) << angle;
        ASSERT_NEAR(result.cos, std::cos(angle), 2.3e-16) << angle;
    }
}

} // namespace
} // namespace moru
