/*
 * Plays drags on the own board with simulated touches and checks both results: the move request
 * that reaches the peer, and how the nodes look during and after the drag. No key frame arrives by
 * itself, so a sent move leaves the board as it was unless the test calls moveMoru. Tests that end
 * a drag finish with expectBoardAtRest where the nodes should be back in their cells.
 */
#include "battle_node/field_fixture.h"
#include "support/log_capture.h"

namespace moru::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Cells 1, 2 and 8 hold moru that merge; cell 3 holds another type, and cell 4 the same with two stars.
struct Drag : testing::Test, Field {
    Drag()
    {
        for (const int posIndex : {1, 2, 8})
            place(OWN, posIndex, 1);
        place(OWN, 3, 2);
        place(OWN, 4, 1, 2);
        // Newly placed moru cannot be picked up until they have popped in, so this wait must come
        // before the first touch.
        client.run(0.3);
    }

    PlayerObj& board() const { return battle().getBoard(OWN); }
    // The cell must be occupied, because the result of getMoru is dereferenced.
    host::Node& node(int posIndex) const { return nodeOf(*board().getMoru(posIndex)); }
    bool isGreyed(int posIndex) const { return node(posIndex).findNode("spBg")->getColor() != host::Color::white(); }

    // Leaves the finger down, so the caller has to release or cancel the touch. The wait gives the
    // scaling and greying time to finish.
    void hold(int from, int over)
    {
        touches.press(cell(from));
        touches.move(cell(over));
        client.run(0.15);
    }

    // Looks each moru up by its cell again, so it also holds after a moru has been replaced or
    // moved.
    void expectBoardAtRest()
    {
        for (int posIndex = 1; posIndex <= MAX_MORU_NUM; ++posIndex) {
            if (!board().getMoru(posIndex))
                continue;
            SCOPED_TRACE(posIndex);
            EXPECT_EQ(Client::centerOf(node(posIndex)), cell(posIndex));
            EXPECT_EQ(node(posIndex).getScale(), 1);
            EXPECT_EQ(node(posIndex).getLocalZOrder(), 1);
            EXPECT_FALSE(isGreyed(posIndex));
        }
    }

    host::TouchDispatcher& touches = host::director().touches();
};

TEST_F(Drag, ADropOnAMatchSendsOneMoveAndLeavesTheBoardToTheKeyFrame)
{
    hold(1, 8);
    EXPECT_EQ(Client::centerOf(node(1)), cell(8));
    EXPECT_EQ(node(1).getParent()->getChildren().back().get(), &node(1));
    EXPECT_DOUBLE_EQ(node(8).getScale(), 1.1);
    // Cell 2 matches as well as cell 8 and keeps its colour. Cell 3 is greyed for its type and
    // cell 4 for its stars.
    EXPECT_THAT((std::array{isGreyed(2), isGreyed(3), isGreyed(4), isGreyed(8)}),
                ElementsAre(false, true, true, false));

    touches.release(cell(8));
    EXPECT_THAT(peer.takeRequests(), ElementsAre("rpc_server_brpc_cmd([2100108])"));
    client.run(0.15);
    // The dropped moru has shrunk away while the client waits for the key frame that would carry
    // out the move.
    EXPECT_EQ(node(1).getScale(), 0);

    // The key frame never comes.
    client.run(0.2);
    expectBoardAtRest();
}

TEST_F(Drag, NothingIsSentUnlessItEndsOnAMatch)
{
    // The first two end on another type and on another star count, and the third passes a match
    // but ends on an empty cell. The next two cross a point above or below the road, whose y runs
    // from -760 to -145, and coming back to a match does not revive the drag. The last starts on
    // an empty cell, and passing over a moru does not pick it up.
    const std::vector<std::vector<host::Vec2>> paths{
        {cell(1), cell(3)},
        {cell(1), cell(4)},
        {cell(1), cell(8), cell(15)},
        {cell(1), onScreen({0, -40}), cell(8)},
        {cell(1), onScreen({0, -810}), cell(8)},
        {cell(15), cell(1), cell(8)},
    };
    for (const auto& path : paths) {
        touches.press(path.front());
        for (const host::Vec2 point : path)
            touches.move(point);
        touches.release(path.back());
        client.run(0.15);
        EXPECT_THAT(peer.takeRequests(), IsEmpty());
        expectBoardAtRest();
    }
}

TEST_F(Drag, AShortMoveIsATap)
{
    const LogCapture log;
    // The finger travels about 7 units, which still counts as a click on the moru and not as a
    // drag.
    client.drag(cell(1), cell(1) + host::Vec2(5, -5), 0.1, 0, 0);
    EXPECT_TRUE(log.contains(board().getMoru(1)->getName() + "onClick!"));
    expectBoardAtRest();
}

TEST_F(Drag, LockedNewAndFarMoruCannotBePickedUp)
{
    MoruObj& locked = place(OWN, 5, 1);
    locked.lock();
    const host::Node& far = nodeOf(place(FAR, 1, 1));
    const host::Node& farTarget = nodeOf(place(FAR, 2, 1));
    client.run(0.3);
    // Placed after the wait, so this moru is still popping in when the first drag starts.
    place(OWN, 6, 1);

    client.drag(cell(6), cell(8));
    client.drag(cell(5), cell(8));
    client.drag(Client::centerOf(far), Client::centerOf(farTarget));
    EXPECT_THAT(peer.takeRequests(), IsEmpty());

    // The same two drags now go through, which shows that the lock and the pop-in had stopped
    // them. Cell 8 can be the target twice because no key frame changes the board between them.
    locked.unlock();
    client.drag(cell(5), cell(8));
    client.drag(cell(6), cell(8));
    EXPECT_THAT(peer.takeRequests(), ElementsAre("rpc_server_brpc_cmd([2100508])", "rpc_server_brpc_cmd([2100608])"));
}

TEST_F(Drag, TheMatchMayChangeTheBoardUnderTheFinger)
{
    // The pool lends the node that has just left to the newcomer.
    const auto replace = [this](int posIndex) {
        board().removeMoru(*board().getMoru(posIndex));
        place(OWN, posIndex, 1);
    };
    // The dragged moru is replaced, the target is replaced, another moru cancels the touch, and
    // the dispatcher cancels it. The finger does not move after the change, so the newcomer in
    // cell 8 is not taken as the target.
    const std::vector<std::function<void()>> changes{
        [&] { replace(1); },
        [&] { replace(8); },
        [&] { board().getMoru(3)->cancelTouch(); },
        [&] { touches.cancel(); },
    };
    for (const auto& change : changes) {
        hold(1, 8);
        change();
        touches.release(cell(8));
        client.run(0.3);
        EXPECT_THAT(peer.takeRequests(), IsEmpty());
        expectBoardAtRest();
    }
}

TEST_F(Drag, AMoruThatArrivesMidDragIsATargetAndStillFinishesPoppingIn)
{
    // Cell 15 is still empty here. The later move picks the newcomer as target, and the drop comes
    // before its pop-in is over, so its scale must still end at 1.
    hold(1, 15);
    place(OWN, 15, 1);
    client.run(0.1);
    touches.move(cell(15));
    touches.release(cell(15));
    client.run(0.4);
    EXPECT_THAT(peer.takeRequests(), ElementsAre("rpc_server_brpc_cmd([2100115])"));
    expectBoardAtRest();
}

TEST_F(Drag, ASwapEndsTheDropInTheNewCells)
{
    const MoruObj& swapper = place(OWN, 5, 25);
    client.run(0.3);
    client.drag(cell(5), cell(3), 0.1, 0, 0.15);
    // Stands in for the key frame. It arrives while the dropped moru is still away from its cell,
    // so the animation has to end in cell 3 and not return to cell 5.
    ASSERT_TRUE(board().moveMoru(5, 3));
    client.run(0.3);
    EXPECT_EQ(&client.get("moru-2-3"), &nodeOf(swapper));
    expectBoardAtRest();
}

} // namespace
} // namespace moru::test
