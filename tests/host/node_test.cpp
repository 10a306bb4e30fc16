/*
 * Checks the scene tree and the director that runs it: coordinates, child order, enter and exit
 * hooks, node lifetime, scene changes and failing callbacks. Witness nodes write each hook into
 * the fixture's notes, and takeNotes hands these over and empties them, so each check sees what
 * happened since the last one. Scene changes and the release of removed nodes wait for the frame,
 * so the tests run one before looking.
 */
#include "host/action/actions.h"
#include "stage_fixture.h"

namespace moru::host {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Notes each hook under its name.
template <class Base>
class Witness final : public Base {
public:
    // The base depends on a template parameter, so its members are found only through "this". The
    // notes are held by reference and must outlive the node.
    Witness(std::vector<std::string>& notes, std::string name) : _notes(notes) { this->setName(std::move(name)); }

    // Does nothing by default, as calling an empty std::function would throw.
    std::function<void()> whenEntering = [] {};
    std::function<void()> whenExiting = [] {};

private:
    // Does not call the base, yet children still get their hooks: walking the tree is not left to
    // the hooks.
    void onEnter() override
    {
        note("enter");
        whenEntering();
    }
    void onEnterTransitionFinish() override { note("shown"); }
    void onExitTransitionStart() override { note("leaving"); }
    void onExit() override
    {
        note("exit");
        whenExiting();
    }
    void note(const std::string& hook) { _notes.push_back(this->getName() + " " + hook); }

    std::vector<std::string>& _notes;
};

using NodeTest = test::StageFixture;
using DirectorTest = test::StageFixture;

TEST_F(NodeTest, ConvertsThroughAnchorScaleAndClockwiseRotation)
{
    Node& parent = scene->add();
    parent.setContentSize({200, 100});
    parent.setAnchorPoint({0.5, 0.5});
    parent.setPosition(500, 500);
    parent.setScale(2, -1);
    parent.setRotation(90);
    Node& child = parent.add();
    child.setPosition(200, 100);

    // From the anchor at (100, 50) the child is (100, 50) away; scaled that is (200, -50), turned
    // clockwise (-50, -200), and from (500, 500) it ends at (450, 300).
    const Vec2 world = child.convertToWorldSpace({});
    EXPECT_LT((world - Vec2(450, 300)).length(), 1e-9);
    EXPECT_LT((parent.convertToNodeSpace(world) - Vec2(200, 100)).length(), 1e-9);

    // A scale of 0 cannot be inverted, so the node contains no point, not even its own position.
    parent.setScale(0);
    EXPECT_FALSE(parent.containsWorldPoint({500, 500}));
}

TEST_F(NodeTest, OrdersChildrenByZOrderThenArrivalAndFindsTheShallowestName)
{
    const NodePtr first = make(), second = make(), behind = make();
    scene->addChild(first);
    scene->addChild(second);
    scene->addChild(behind, -1);
    EXPECT_THAT(scene->getChildren(), ElementsAre(behind, first, second));
    // Joining an order anew puts the node behind those already there.
    behind->setLocalZOrder(0);
    EXPECT_THAT(scene->getChildren(), ElementsAre(first, second, behind));

    first->add().setName("twin");
    second->setName("twin");
    // The first child's own "twin" comes earlier in the tree but lies deeper.
    EXPECT_EQ(scene->findNode("twin"), second.get());

    // Adding a node that already has a parent moves it.
    EXPECT_EQ(&second->addChild(scene->getChildren().front()), first.get());
    EXPECT_THAT(scene->getChildren(), ElementsAre(second, behind));
    // The second node is now the first one's parent, so this would close a cycle.
    EXPECT_THROW(first->addChild(second), std::logic_error);
}

TEST_F(NodeTest, HooksMayChangeTheTreeAndStillRunOnceEach)
{
    const auto parent = make<Witness<Node>>(notes, "parent");
    Node& doomed = parent->add<Witness<Node>>(notes, "doomed");
    parent->whenEntering = [&] {
        // Removed before its turn to enter, so it must appear in no note, while "late" still gets
        // each hook once.
        doomed.removeFromParent();
        parent->add<Witness<Node>>(notes, "late");
    };
    // The node is already being removed, so this second removal must not run the hooks again.
    parent->whenExiting = [&] { parent->removeFromParent(); };

    scene->addChild(parent);
    EXPECT_THAT(takeNotes(), ElementsAre("parent enter", "late enter", "parent shown", "late shown"));
    parent->removeFromParent();
    // Entering goes from parent to child, leaving from child to parent.
    EXPECT_THAT(takeNotes(), ElementsAre("late leaving", "parent leaving", "late exit", "parent exit"));
    EXPECT_THAT(scene->getChildren(), IsEmpty());
}

TEST_F(NodeTest, ARemovedNodeLivesToTheEndOfTheFrameAndNoLonger)
{
    const int nodes = Node::liveCount();
    const int listeners = Node::liveListenerCount();
    Node& node = scene->add();
    node.addTouchListener({});
    // An endless action on the child must not keep it alive after its parent is gone.
    node.add().runAction(repeatForever(rotateBy(1, 360)));
    node.runAction(call([&] {
        node.removeFromParent();
        // The node and its child still exist, as the action now running belongs to the removed
        // node.
        EXPECT_EQ(Node::liveCount(), nodes + 2);
    }));

    // After this frame the node is destroyed and its reference must not be used.
    run(FRAME);
    EXPECT_EQ(Node::liveCount(), nodes);
    EXPECT_EQ(Node::liveListenerCount(), listeners);
}

TEST_F(DirectorTest, AnInstantChangeEndsTheOldSceneBeforeTheNewOneBegins)
{
    director.replaceScene(make<Witness<Scene>>(notes, "a"));
    run(FRAME);
    takeNotes();

    director.replaceScene(make<Witness<Scene>>(notes, "overruled"));
    // Requests wait for the next frame and the last one wins, so "overruled" gets no hook at all.
    director.replaceScene(make<Witness<Scene>>(notes, "b"));
    EXPECT_THAT(notes, IsEmpty());
    run(FRAME);
    EXPECT_THAT(takeNotes(), ElementsAre("a leaving", "a exit", "b enter", "b shown"));
}

TEST_F(DirectorTest, AFadeOverlapsTheScenesAndHoldsBackTouchesAndFurtherChanges)
{
    director.replaceScene(make<Witness<Scene>>(notes, "a"));
    run(FRAME);
    takeNotes();

    const auto next = make<Witness<Scene>>(notes, "b");
    next->addTouchListener({.onEnded = note("tapped")});
    director.replaceScene(next, 0.5);
    // The fade has not finished yet: "a" has left but not exited, and no scene counts as running.
    run(0.5);
    director.touches().press({1, 1});
    director.touches().release({1, 1});
    EXPECT_EQ(director.getRunningScene(), nullptr);
    EXPECT_THAT(takeNotes(), ElementsAre("a leaving", "b enter"));

    // Held back until the first fade ends; the next frame then finishes that one and starts this
    // one.
    director.replaceScene(make<Witness<Scene>>(notes, "c"), 0.5);
    run(FRAME);
    EXPECT_THAT(takeNotes(), ElementsAre("a exit", "b shown", "b leaving", "c enter"));

    director.clearScenes();
    // Scene "c" exits without ever having been shown, as its fade was cut short.
    EXPECT_THAT(takeNotes(), ElementsAre("b exit", "c leaving", "c exit"));
}

TEST_F(DirectorTest, AFailingCallbackIsReportedAndSparesTheOthers)
{
    director.setErrorHandler([this](const std::exception& error) { notes.emplace_back(error.what()); });
    const Timer timer = director.scheduler().after(0, [] { throw std::runtime_error("timer"); });
    // Repeats forever, yet is reported once in a second of frames: an action that throws is
    // dropped.
    scene->runAction(repeatForever(call([] { throw std::runtime_error("action"); })));
    scene->runAction(call(note("spared")));

    run(1);
    EXPECT_THAT(notes, ElementsAre("timer", "action", "spared"));
}

TEST(ResolutionPolicy, KeepsOneSideOfTheDesign)
{
    // The width stays 1080 and the height follows the screen: 1560 × 1080 / 720 = 2340. Below,
    // 1440 × 1920 / 960 = 2880.
    EXPECT_EQ(fitDesign({1080, 1920}, {720, 1560}, ResolutionPolicy::FixedWidth), Size(1080, 2340));
    EXPECT_EQ(fitDesign({1080, 1920}, {1440, 960}, ResolutionPolicy::FixedHeight), Size(2880, 1920));
}

} // namespace
} // namespace moru::host
