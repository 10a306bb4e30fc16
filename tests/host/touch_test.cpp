/*
 * Taps stacks of overlapping pads and checks which listeners hear a touch, in what order, and
 * whether it ends or is cancelled. A pad writes its name to the fixture's notes when a touch ends,
 * and its name with "cancelled" when one is called off. takeNotes hands that record over, so an
 * expectation covers just what happened since the one before.
 */
#include "stage_fixture.h"

namespace moru::host {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TouchTest : public test::StageFixture {
protected:
    static constexpr Vec2 INSIDE{50, 50};

    /// A square at the origin that notes how its touches end.
    Node& addPad(Node& parent, const std::string& name, TouchListener listener = {})
    {
        Node& pad = parent.add();
        pad.setContentSize({100, 100});
        if (!listener.onEnded)
            listener.onEnded = note(name);
        // Unlike onEnded, an onCancelled passed in is overwritten.
        listener.onCancelled = note(name + " cancelled");
        pad.addTouchListener(std::move(listener));
        return pad;
    }

    std::vector<std::string> tap(Vec2 point = INSIDE)
    {
        touches.press(point);
        touches.release(point);
        return takeNotes();
    }

    TouchDispatcher& touches = director.touches();
};

TEST_F(TouchTest, GoesFromFrontToBackUntilSwallowed)
{
    addPad(*scene, "buried");
    Node& wall = addPad(*scene, "wall");
    Node& parent = addPad(*scene, "parent", {.swallow = false});
    addPad(parent, "front child", {.swallow = false});
    // Below zero it sorts behind its own parent, not just behind its sibling.
    addPad(parent, "back child", {.swallow = false}).setLocalZOrder(-1);
    // Added last, this pad is in front and is asked first. Its refusal passes the touch on and
    // leaves it without an end, so its name is missing below.
    addPad(*scene, "declines", {.onBegan = [](const Touch&) { return false; }});

    EXPECT_THAT(tap(), ElementsAre("front child", "parent", "back child", "wall"));
    EXPECT_THAT(tap({101, 50}), IsEmpty());
    wall.setLocalZOrder(1);
    EXPECT_THAT(tap(), ElementsAre("wall"));
}

TEST_F(TouchTest, SkipsWhatIsHiddenOrClippedAway)
{
    Node& frame = scene->add();
    frame.setContentSize({60, 60});
    frame.setClippingEnabled(true);
    addPad(frame, "insistent", {.evenWhenHidden = true});
    addPad(frame, "pad");

    EXPECT_THAT(tap(), ElementsAre("pad"));
    // x = 80 is inside the 100 wide pads but outside the 60 wide frame. Clipping stops the
    // insistent pad as well.
    EXPECT_THAT(tap({80, 50}), IsEmpty());
    frame.setVisible(false);
    EXPECT_THAT(tap(), ElementsAre("insistent"));
}

TEST_F(TouchTest, TellsWhoATouchWouldReachFirst)
{
    Node& back = addPad(*scene, "back");
    Node& front = addPad(*scene, "front");
    Node& plain = scene->add();
    plain.setContentSize({100, 100});
    EXPECT_FALSE(plain.hasTouchListeners());
    EXPECT_TRUE(front.hasTouchListeners());

    // plain was added last and covers the point, but is passed over for want of a listener.
    EXPECT_EQ(touches.frontmostAt(INSIDE), &front);
    front.setVisible(false);
    EXPECT_EQ(touches.frontmostAt(INSIDE), &back);
    EXPECT_EQ(touches.frontmostAt({150, 50}), nullptr);
    touches.setEnabled(false);
    EXPECT_EQ(touches.frontmostAt(INSIDE), nullptr);
}

TEST_F(TouchTest, AScrollerSeesItsChildrensTouchesAndCanCaptureThem)
{
    // Declared ahead of the pad because onMoved captures it by reference and reads it when a touch
    // moves, after addPad has returned.
    Node* list = nullptr;
    addPad(*scene, "unrelated", {.observeDescendants = true});
    list =
        &addPad(*scene, "list", {.onMoved = [&](const Touch&) { list->captureTouch(); }, .observeDescendants = true});
    addPad(*list, "button");
    EXPECT_THAT(tap(), ElementsAre("button", "list"));

    touches.press(INSIDE);
    touches.move({50, 90});
    touches.release({50, 90});
    EXPECT_THAT(takeNotes(), ElementsAre("button cancelled", "list"));

    addPad(*scene, "pop-up");
    EXPECT_THAT(tap(), ElementsAre("pop-up"));
}

TEST_F(TouchTest, SwitchingOffOrLeavingTheSceneCancels)
{
    Node& pad = addPad(*scene, "pad");
    touches.press(INSIDE);
    touches.setEnabled(false);
    run(FRAME);
    EXPECT_THAT(takeNotes(), ElementsAre("pad cancelled"));
    EXPECT_THAT(tap(), IsEmpty());

    touches.setEnabled(true);
    touches.press(INSIDE);
    pad.removeFromParent();
    touches.release(INSIDE);
    EXPECT_THAT(takeNotes(), ElementsAre("pad cancelled"));
}

TEST_F(TouchTest, AClickMayRemoveItsListenerAndTheWholeTree)
{
    Node& parent = addPad(*scene, "parent");
    Node& button = parent.add();
    button.setContentSize({100, 100});
    ListenerId id{};
    // The click removes its own listener and then reads a captured string, so the running closure
    // must outlive the removal. At 64 characters the string is too long for the usual in-place
    // buffer and lives on the heap.
    const auto click = [&, word = std::string(64, 'x')](const Touch&) {
        button.removeTouchListener(id);
        scene->removeAllChildren();
        notes.push_back(word.substr(63));
    };
    id = button.addTouchListener({.onEnded = click, .swallow = false});

    EXPECT_THAT(tap(), ElementsAre("parent cancelled", "x"));
}

TEST_F(TouchTest, TheWheelReachesAListThroughItsRowsButNotThroughAPopUp)
{
    double turned = 0;
    // The amounts 2, 4 and 8 let the sum name its parts: 2 means that only the first turn arrived,
    // 10 would mean that the pop-up let the last one by.
    Node& list = addPad(*scene, "list", {.onWheel = [&](double notches) { return (turned += notches) != 0; }});
    addPad(list, "row");
    touches.wheel(INSIDE, 2);
    touches.wheel({500, 500}, 4);
    addPad(*scene, "pop-up");
    touches.wheel(INSIDE, 8);
    EXPECT_EQ(turned, 2);
}

} // namespace
} // namespace moru::host
