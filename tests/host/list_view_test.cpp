/*
 * Scrolls a list with simulated drags, flings and wheel turns and checks its offset, its items'
 * places and which rows were tapped. Unless a test changes the rows, the content is 2000 high in a
 * view of 600, so offsets run from 0 at the top to 1400. World y points up: row 0 starts at 500 to
 * 600, and a growing offset moves rows upwards. The page view test puts the same list inside a
 * second scroller to see which one takes a drag.
 */
#include "host/widget/page_view.h"
#include "widget_fixture.h"

namespace moru::host {
namespace {

/// A list of 400 × 600 in the scene's corner, with twenty rows of 100.
class ListViewTest : public WidgetFixture {
protected:
    ListViewTest()
    {
        // The row number is captured by value, as each listener outlives the loop.
        for (int row = 0; row < 20; ++row)
            list.pushBackItem(make<Panel>(Size(400, 100))).addTouchListener({.onEnded = [this, row](const Touch&) {
                tapped.push_back(row);
            }});
    }

    Rect boxOf(int index) const { return list.getItem(index)->getWorldBoundingBox(); }

    ListView& list = scene->add<ListView>(Size(400, 600));
    std::vector<int> tapped;
};

TEST_F(ListViewTest, PlacesItemsByMarginPaddingAndGravityWhateverTheirAnchor)
{
    list.removeAllItems();
    list.setItemsMargin(10);
    list.setPadding({.left = 20, .top = 30, .right = 40, .bottom = 50});
    list.pushBackItem(make<Panel>(Size(100, 80)));
    list.pushBackItem(make<Panel>(Size(200, 60))).setAnchorPoint({0.5, 1});

    // Corners of the second item. Vertically: 600 - 30 - 80 - 10 - 60 = 420, and centred (400 - 20
    // - 40 - 200) / 2 + 20 = 90. Horizontally: 20 + 100 + 10 = 130, with 600 - 30 - 60 = 510 at
    // the top and the padding of 50 at the bottom.
    const std::tuple<Direction, Gravity, Vec2> cases[] = {{Direction::Vertical, Gravity::Start, {20, 420}},
                                                          {Direction::Vertical, Gravity::Center, {90, 420}},
                                                          {Direction::Horizontal, Gravity::Start, {130, 510}},
                                                          {Direction::Horizontal, Gravity::End, {130, 50}}};
    for (const auto& [direction, gravity, corner] : cases) {
        list.setDirection(direction);
        list.setGravity(gravity);
        EXPECT_EQ(boxOf(1).origin(), corner);
    }
}

TEST_F(ListViewTest, FollowsItemsThatComeGoAndGrow)
{
    Node* second = list.getItem(1);
    list.insertItem(make<Panel>(Size(400, 30)), 1);
    EXPECT_EQ(second->getWorldBoundingBox().top(), 470);
    list.removeItem(0);
    list.getItem(0)->setContentSize({400, 250});
    // A changed item size is taken up by the next frame.
    wait(FRAME);
    // The inserted item is now first and 250 high: 600 - 250 = 350.
    EXPECT_EQ(second->getWorldBoundingBox().top(), 350);
    second->removeFromParent();
    EXPECT_EQ(list.getItemCount(), 19);
}

TEST_F(ListViewTest, RefillingKeepsTheOffsetAndShrinkingPullsItBack)
{
    list.scrollToOffset(1000);
    // A copy, since the list's own items are about to be removed. They are put back before the
    // next frame, so the gap must not pull the offset to 0.
    const auto items = list.getItems();
    list.removeAllItems();
    for (Node* item : items)
        list.pushBackItem(share(*item));
    wait(FRAME);
    EXPECT_EQ(list.getScrollOffset(), 1000);

    while (list.getItemCount() > 8)
        list.removeItem(0);
    // Eight rows leave 800 - 600 = 200 to scroll.
    EXPECT_EQ(list.getScrollOffset(), 200);
}

TEST_F(ListViewTest, JumpsWithinItsContentAndReportsEachMove)
{
    std::vector<double> offsets;
    list.setOnScroll([&] { offsets.push_back(list.getScrollOffset()); });
    list.jumpToItem(3);
    // Aligns the item's lower edge with the view's: 10 × 100 - 600 = 400.
    list.jumpToItem(9, {0, 0}, {0, 0});
    // Row 19 starts at 1900, which is held to the end at 1400. Row 20 does not exist, so the next
    // call moves and reports nothing.
    list.jumpToItem(19);
    list.jumpToItem(20);
    list.scrollToPercent(50);
    wait(0.5);
    EXPECT_THAT(offsets, testing::ElementsAre(300, 400, 1400, 700));
}

TEST_F(ListViewTest, CullingSparesTheItemsOwnVisibility)
{
    list.getItem(18)->setVisible(false);
    EXPECT_FALSE(list.getItem(19)->isShown());
    list.scrollToPercent(100);
    EXPECT_TRUE(list.getItem(19)->isShown());
    // Scrolled into view, but hidden by its owner: culling must not switch it back on.
    EXPECT_FALSE(list.getItem(18)->isShown());
    EXPECT_FALSE(list.getItem(0)->isShown());
}

TEST_F(ListViewTest, ADragFromAButtonScrollsInsteadOfTapping)
{
    tap({200, 450});
    // Starts on row 4, which must not count as tapped. The offset of 300 then brings that same row
    // under the next tap at 450.
    drag({200, 150}, {0, 300});
    tap({200, 450});
    EXPECT_THAT(tapped, testing::ElementsAre(1, 4));
    EXPECT_NEAR(list.getScrollOffset(), 300, 1e-6);
}

TEST_F(ListViewTest, AFlingCoastsOnUntilATouchStopsItWithoutTapping)
{
    fling({200, 150}, {0, 300});
    wait(0.2);
    // This touch only stops the movement and must not reach the row beneath it. The finger alone
    // accounts for 300; the rest of the offset is coasting.
    tap({200, 300});
    const double stoppedAt = list.getScrollOffset();
    wait(1);
    EXPECT_GT(stoppedAt, 500);
    EXPECT_EQ(list.getScrollOffset(), stoppedAt);
    EXPECT_THAT(tapped, testing::IsEmpty());
}

TEST_F(ListViewTest, BouncesBackFromBothEndsUnlessToldNotTo)
{
    pull({200, 500}, {0, -300});
    // Past the end the list follows the finger by less than its full 300.
    EXPECT_THAT(list.getScrollOffset(), testing::AllOf(testing::Lt(0), testing::Gt(-300)));
    client.touches().cancel();
    wait(1);
    EXPECT_EQ(list.getScrollOffset(), 0);

    for (const bool bounce : {true, false}) {
        double farthest = 0;
        list.setOnScroll([&] { farthest = std::max(farthest, list.getScrollOffset()); });
        list.setBounceEnabled(bounce);
        list.scrollToOffset(900);
        fling({200, 100}, {0, 400});
        wait(2);
        // The drag goes from 900 to 1300 and coasts on from there, so it passes 1400 only if
        // bouncing is allowed. Either way it must rest at 1400.
        EXPECT_EQ(farthest > 1400, bounce);
        EXPECT_EQ(list.getScrollOffset(), 1400);
    }
}

TEST_F(ListViewTest, SwitchingTouchOffMidDragFreesTheList)
{
    pull({200, 500}, {0, -200});
    list.setTouchEnabled(false);
    // The finger is still down, but the list must no longer follow it and springs back instead.
    client.touches().move({200, 100});
    wait(1);
    EXPECT_EQ(list.getScrollOffset(), 0);
}

TEST_F(ListViewTest, WheelNotchesAddUp)
{
    client.touches().wheel({200, 300}, -1);
    wait(1);
    const double notch = list.getScrollOffset();
    client.touches().wheel({200, 300}, -1);
    // Arrives while the previous notch is still moving, so it must add to that notch's target, not
    // to the current offset.
    client.touches().wheel({200, 300}, -1);
    wait(1);
    EXPECT_GT(notch, 0);
    EXPECT_NEAR(list.getScrollOffset(), 3 * notch, 1e-6);
}

TEST_F(ListViewTest, InsideAPageViewEachDragMovesOneAxis)
{
    auto& pages = scene->add<PageView>(Size(400, 600));
    // Moves the list out of the scene into the first page.
    pages.addPage(share(list));
    pages.addPage(make<Panel>());
    pages.addPage(make<Panel>());
    std::vector<int> turns;

    // Mostly upwards, so the list takes it and the pages stay still.
    drag({300, 100}, {-80, 300});
    EXPECT_EQ(pages.getScrollOffset(), 0);
    pages.setOnTurned([&] { turns.push_back(pages.getCurrentPageIndex()); });
    // 150 of 400 is too little to turn the page; settling back on page 0 is reported all the same.
    drag({350, 300}, {-150, 40});
    fling({390, 300}, {-380, 40});
    wait(1);

    // The 40 upwards in both sideways drags must not have moved the list.
    EXPECT_NEAR(list.getScrollOffset(), 300, 1e-6);
    EXPECT_THAT(turns, testing::ElementsAre(0, 1));
    EXPECT_EQ(pages.getScrollOffset(), 400);
}

TEST_F(ListViewTest, APanelBeneathHearsSidewaysSwipesOfAListThatDoesNotSwallow)
{
    int swipes = 0;
    scene->addChild(make<Panel>(Size(400, 600)), -1).addTouchListener({.onEnded = [&](const Touch&) { ++swipes; }});
    // With no rows left, only the list itself can keep the touch from the panel.
    list.removeAllItems();
    drag({350, 300}, {-300, 0});
    EXPECT_EQ(swipes, 0);
    list.setSwallowTouches(false);
    drag({350, 300}, {-300, 0});
    EXPECT_EQ(swipes, 1);
}

} // namespace
} // namespace moru::host
