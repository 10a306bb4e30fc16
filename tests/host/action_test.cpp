/*
 * Checks that actions, easing curves and timers depend on elapsed time and not on how it is cut
 * into frames. The action tests run on a node in a stage fixture, step the director by chosen
 * times and compare positions or the notes left by callbacks; the scheduler tests advance a
 * scheduler of their own.
 */
#include "host/action/actions.h"
#include "stage_fixture.h"

namespace moru::host {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ActionTest : public test::StageFixture {
protected:
    NodePtr node = share(scene->add());
};

TEST_F(ActionTest, AChainTakesTheSumOfItsTimesWhateverTheFrames)
{
    // The chain lasts 0.18 + 0.06 = 0.24 seconds: a spawn takes as long as its longest part, and a
    // call takes no time. Nothing may be noted before the last frame, whether there is one or 24.
    for (const int frames : {1, 7, 24}) {
        node->setScale(0);
        node->runAction(sequence(scaleTo(0.18, 1.1), spawn(scaleTo(0.06, 1), fadeOut(0.01)), call(note("done"))));
        for (int frame = 0; frame < frames; ++frame) {
            EXPECT_THAT(notes, IsEmpty());
            director.step(0.24 / frames);
        }
        EXPECT_THAT(takeNotes(), ElementsAre("done"));
        EXPECT_EQ(node->getScale(), 1);
        EXPECT_EQ(node->getNumberOfRunningActions(), 0);
    }
}

TEST_F(ActionTest, RelativeMovesAddUpAndJumpsArc)
{
    node->runAction(repeat(moveBy(0.25, {10, 0}), 4));
    node->runAction(jumpBy(1, {0, 100}, 30, 1));
    director.step(0.5);
    // Halfway, the moves have added 20 of 40 to x, and the jump has added 50 of its 100 plus the
    // full arc of 30 to y.
    EXPECT_EQ(node->getPosition(), Vec2(20, 80));
    director.step(2);
    EXPECT_EQ(node->getPosition(), Vec2(40, 100));

    node->setRotation(350);
    node->runAction(rotateTo(1, 30));
    director.step(0.5);
    // The short way from 350 to 30 is 40 degrees forward, so halfway is 370, which reads as 10.
    EXPECT_EQ(node->getRotation(), 10);
}

TEST_F(ActionTest, ACallbackCanStopItsOwnActionButRemovalLetsTheSequenceEnd)
{
    int left = 3;
    const auto tick = [&] {
        // `left` is 3, 2 and 1 on the first three calls. The fourth finds 0 and stops the action
        // before its note, which leaves three ticks although one step covers ten seconds.
        if (left-- == 0)
            node->stopAllActions();
    };
    node->runAction(repeatForever(sequence(call(tick), call(note("tick")), delay(1))));
    director.step(10);
    EXPECT_THAT(takeNotes(), ElementsAre("tick", "tick", "tick"));

    node->runAction(sequence(removeSelf(), call(note("after"))));
    run(FRAME);
    EXPECT_THAT(notes, ElementsAre("after"));
}

TEST_F(ActionTest, AnEndlessInstantRunsOnceAFrame)
{
    // The loop has no duration, so without a limit of one round a frame it would never hand back
    // control.
    node->runAction(repeatForever(call(note("again"))));
    run(3 * FRAME);
    EXPECT_EQ(notes.size(), 3U);
}

TEST_F(ActionTest, ActionsPauseOffTheSceneAndDoNotDoubleWhenTheNodeMoves)
{
    node->runAction(moveTo(4, {400, 0}));
    director.step(1);
    node->removeFromParent();
    director.step(1);
    EXPECT_EQ(node->getPosition().x, 100);

    scene->addChild(node);
    scene->add().addChild(node);
    director.step(1);
    // The speed is 100 a second. The second spent off the scene adds nothing, and an action
    // registered twice by the two addChild calls would have reached 300.
    EXPECT_EQ(node->getPosition().x, 200);
}

TEST(Easing, EveryCurveRunsFromZeroToOneWithoutAJump)
{
    using namespace ease;
    for (const Easing curve : {quadIn, quadOut, quadInOut, cubicIn, cubicOut, sineIn, sineOut, sineInOut, backIn,
                               backOut, elasticOut, bounceOut}) {
        EXPECT_NEAR(curve(0), 0, 1e-9);
        EXPECT_NEAR(curve(1), 1, 1e-9);
        for (int step = 0; step < 1000; ++step)
            ASSERT_NEAR(curve(step / 1000.0), curve((step + 1) / 1000.0), 0.02) << step;
    }
}

TEST(Scheduler, ATickKeepsItsRateOnAnyScreen)
{
    for (const int refreshRate : {24, 50, 60, 144}) {
        Scheduler scheduler;
        int ticks = 0;
        const Timer timer = scheduler.every(0.02, [&] { ++ticks; });
        for (int frame = 0; frame < 60 * refreshRate; ++frame)
            scheduler.advance(1.0 / refreshRate);
        // 60 seconds at 0.02 make 3000 ticks. At 24 frames a second one frame spans more than two
        // ticks, and at 144 less than one, so ticks must be caught up and remainders kept.
        EXPECT_EQ(ticks, 3000) << refreshRate;
    }
}

TEST(Scheduler, TimersEndWithTheirHandlesEvenFromInsideACallback)
{
    Scheduler scheduler;
    std::string fired;
    Timer first;
    Timer second;
    first = scheduler.every(1, [&] {
        // Assigning to `first` ends the repeating timer from inside its own callback. The new one
        // is due after a second, yet waits for a later advance, so the first five seconds give
        // only "a".
        first = scheduler.after(1, [&] { fired += first.isActive() ? '?' : 'c'; });
        second.stop();
        fired += 'a';
    });
    second = scheduler.every(1, [&] { fired += 'b'; });
    // The handle is dropped at once, which ends the timer before it can add an "x".
    static_cast<void>(scheduler.everyFrame([&](double) { fired += 'x'; }));

    scheduler.advance(5);
    EXPECT_EQ(fired, "a");
    first.setPaused(true);
    scheduler.advance(5);
    EXPECT_EQ(fired, "a");
    first.setPaused(false);
    scheduler.advance(5);
    // The paused timer fired nothing during the second advance. Now it fires once and is already
    // inactive inside its callback, hence "c" and not "?".
    EXPECT_EQ(fired, "ac");
    EXPECT_EQ(scheduler.liveCount(), 0);
}

} // namespace
} // namespace moru::host
