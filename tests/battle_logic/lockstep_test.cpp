// A match must go through the same states however it is driven and whoever is watching.

#include "battle_logic/battle_obj/shadow_cloned_obj.h"
#include "test_match.h"
#include "tool/resources.h"

#include <future>
#include <list>
#include <random>

namespace moru::test {
namespace {

// Has the layout of a .closing file, down to the last line break, because the two are compared as
// whole strings.
std::string getClosingLines(const BattleManager& battle)
{
    return getStateLine(battle) + '\n' + getEndLine(battle) + '\n';
}

std::string playOut(BattleManager& battle, int maxFrames)
{
    // The condition does the work: each call plays one frame, until the limit or the end of the
    // battle makes it false.
    while (replayFrame(battle, maxFrames)) {
    }
    return getClosingLines(battle);
}

std::string readClosingLines(std::filesystem::path matchFile)
{
    // The path is a copy because replace_extension changes it in place. A missing file yields a
    // text that no match can produce, so the comparison fails instead of throwing.
    return resources::readFile(matchFile.replace_extension(".closing")).value_or("no closing lines");
}

/// Draws nothing, but keeps what a screen would show, and fails the test on a message that comes too late.
class RecordingArena final : public ArenaView {
public:
    int countShown() const { return _shown; }

    /// What is shown follows from the messages alone, and must be what the match holds.
    void expectToShowTheMatch() const
    {
        // A view without an object has been cleaned up and is skipped. The rest must have followed
        // each move and lock by messages alone.
        for (const auto& view : _moru)
            EXPECT_TRUE(!view.obj || (view.pos == view.obj->getPos() && view.locked == view.obj->isLocked()));
        // A monster that has ended must have had its view cleaned by now, so a view that still
        // holds one is an error.
        for (const auto& view : _monsters)
            EXPECT_TRUE(!view.obj || (view.pos == view.obj->getPos() && !view.obj->hasEnded()));
    }

private:
    template <class View, class Obj>
    struct Recorder : View {
        RecordingArena* arena = nullptr;
        // Not owned, and null once the view is cleaned. It must not be followed after that, as the
        // object may be gone.
        const Obj* obj = nullptr;
        Point pos;

        void setPosition(Point to) override
        {
            EXPECT_TRUE(obj);
            pos = to;
        }

        void cleanNodeSelf() override
        {
            // Swapping in null makes a second clean-up fail here, and a later move fail in
            // setPosition.
            EXPECT_TRUE(std::exchange(obj, nullptr));
            --arena->_shown;
        }
    };

    struct MoruRecorder : Recorder<MoruView, MoruObj> {
        bool locked = false;

        void onLock() override { locked = true; }
        void onUnlock() override { locked = false; }
    };

    struct BulletRecorder : Recorder<BulletView, BulletObj> {
        void onHit(const MonsterObj& target) override { EXPECT_EQ(obj->getTarget(), &target); }
    };

    template <class View, class Obj>
    View* add(std::list<View>& views, const Obj& obj)
    {
        // The match keeps the returned address, so the views live in a list, where adding more
        // does not move them. Cleaned views stay in it, which lets late messages be caught.
        View& view = views.emplace_back();
        view.arena = this;
        view.obj = &obj;
        // Taken at creation, so that an object that gets no move message still compares equal.
        view.pos = obj.getPos();
        ++_shown;
        return &view;
    }

    MoruView* addMoru(const MoruObj& moru) override { return add(_moru, moru); }
    ShadowClonedView* addShadowCloned(const ShadowClonedObj& clone) override { return add(_clones, clone); }
    BulletView* addBullet(const BulletObj& bullet) override { return add(_bullets, bullet); }
    BulletView* addSpecialBullet(const BulletObj& shell) override { return add(_bullets, shell); }
    CreatureView* addCreature(const BaseCreatureObj& creature) override { return add(_creatures, creature); }
    MonsterView* addMonster(const MonsterObj& monster) override { return add(_monsters, monster); }
    void cleanUp() override { EXPECT_EQ(_shown, 0); }

    int _shown = 0;
    std::list<MoruRecorder> _moru;
    std::list<BulletRecorder> _bullets;
    std::list<Recorder<ShadowClonedView, ShadowClonedObj>> _clones;
    std::list<Recorder<CreatureView, BaseCreatureObj>> _creatures;
    std::list<Recorder<MonsterView, MonsterObj>> _monsters;
};

TEST_P(FixtureMatch, EndsAsRecordedEvenOnTwoThreadsAtOnce)
{
    const auto play = [this] {
        return playOut(*BattleManager::create(_match.info, _match.keyFrames), _match.maxFrames);
    };
    // Each thread creates a battle of its own and shares just the recorded input. State shared
    // between battles, such as one random generator, could make the closing lines differ.
    auto other = std::async(std::launch::async, play);
    EXPECT_EQ(play(), readClosingLines(GetParam()));
    EXPECT_EQ(other.get(), readClosingLines(GetParam()));
}

TEST_P(FixtureMatch, EndsTheSameWhenTheOtherSideWatches)
{
    _match.info.selfIndex = SIDE::SECOND;
    // Declared before the battle, so destroyed after it: the battle holds pointers to the views in
    // these arenas.
    std::array<RecordingArena, 2> arenas;
    Reports reports;
    const auto battle = BattleManager::create(_match.info, _match.keyFrames, &reports);
    for (const int side : SIDES)
        battle->setArena(side, arenas[toIndex(side)]);

    while (replayFrame(*battle, _match.maxFrames))
        if (battle->getFrameCount() % 100 == 0)
            for (const RecordingArena& arena : arenas)
                arena.expectToShowTheMatch();
    EXPECT_EQ(getClosingLines(*battle), readClosingLines(GetParam()));

    // Something must be on show before the clean-up, or the zero below would prove nothing.
    EXPECT_GT(arenas[0].countShown(), 0);
    battle->cleanUp();
    EXPECT_EQ(arenas[0].countShown() + arenas[1].countShown(), 0);
}

TEST_P(FixtureMatch, ALiveClientOnAnUnsteadyNetworkKeepsStepWithTheReplay)
{
    KeyFrameList received;
    received.set(0, {});
    const auto live = BattleManager::create(_match.info, received);
    const auto replay = BattleManager::create(_match.info, _match.keyFrames);
    // The fixed seed makes the same delays come back in each run, so a failure can be repeated.
    std::minstd_rand network(7);

    for (int tick = 1; live->getFrameCount() < _match.maxFrames && !live->isBattleOver(); ++tick) {
        // About one tick in 20 brings a burst of 0 to 8 key frames. The ticks between have to live
        // on what has arrived.
        for (auto burst = network() % 20 == 0 ? network() % 9 : 0; burst > 0; --burst) {
            const CommandList* commands = _match.keyFrames.find(received.keyFrameCount() + 1);
            // A key frame without recorded commands is still sent, empty. Skipping it would shift
            // the numbers of all that follow.
            received.append(commands ? *commands : CommandList{});
        }
        // The signal comes at random ticks, and has an effect when the live match is waiting for
        // it.
        if (network() % 30 == 0)
            live->realEnterBossStage();
        live->callOut();

        // One tick may run no frame or many, so the replay is brought up to the frame the live
        // match has reached.
        while (replayFrame(*replay, live->getFrameCount())) {
        }
        if (tick % 50 == 0 && !live->isWaitingForBossStage()) {
            ASSERT_EQ(getStateLine(*live), getStateLine(*replay));
        }
    }
    EXPECT_EQ(getClosingLines(*live), getClosingLines(*replay));
}

} // namespace

// An instantiation covers the TEST_P cases of this suite in the whole program, whichever source
// they stand in. The file stem becomes part of the test name, so stems must be unique and hold
// letters, digits and underscores alone.
INSTANTIATE_TEST_SUITE_P(Matches, FixtureMatch, testing::ValuesIn(listMatchFiles(fixturePath("matches"))),
                         [](const auto& test) { return test.param.stem().string(); });

} // namespace moru::test
