/*
 * Replays recorded matches and takes pictures of the field at chosen points. A recording is loaded
 * by name, skipped forward to a point and then run for a while, so that the picture shows the
 * field in motion. DuelField also grabs a moru between two of its pictures, which needs a board
 * where two can merge.
 */
#include "battle_logic/manager/battle_manager.h"
#include "support/playback/match_playback.h"
#include "tour/tour.h"

namespace moru::test {
namespace {

MatchFile recording(const std::string& name)
{
    return MatchFile::load(fixturePath("matches") / (name + ".json"));
}

/// Holds the first own moru that can merge just short of its partner.
void holdAMoru(Client& client, const PlayerObj& board)
{
    const auto centerOf = [&](int cell) {
        return Client::centerOf(client.get(T("moru-%d-%d", board.getSideIndex(), cell)));
    };
    // Tries each pair of cells once, with the lower cell as the one held and the highest partner
    // first: if 1 could merge with both 4 and 9, it would be held near 9.
    for (int from = 1; from <= MAX_MORU_NUM; ++from) {
        for (int to = MAX_MORU_NUM; to > from; --to) {
            // Both cells are checked for a moru first, since canOperate is called on the one and
            // takes a reference to the other.
            if (board.getMoru(from) && board.getMoru(to) && board.getMoru(from)->canOperate(*board.getMoru(to))) {
                host::director().touches().press(centerOf(from));
                host::director().touches().move(centerOf(to) - host::Vec2(60, 55));
                return;
            }
        }
    }
    // This returns from the helper only; the test that called it is marked as failed but goes on.
    FAIL() << "nothing on the board can merge";
}

TEST_P(Tour, DuelField)
{
    OfflineClient& offline = startOffline();
    MatchPlayback playback(offline.client, offline.peer, recording("duel_traps"));
    playback.skipTo(1200);
    playback.run(2);
    shot("field_duel");

    holdAMoru(offline.client, playback.battle().getPlayerObj(true));
    playback.run(0.1);
    shot("field_drag");

    playback.skipTo(2000, true);
    playback.run(0.4);
    shot("field_boss_entry");
    playback.run(4);
    shot("field_boss_stage");
}

TEST_P(Tour, CooperativeField)
{
    OfflineClient& offline = startOffline();
    MatchPlayback playback(offline.client, offline.peer, recording("coop_bosses"));
    playback.skipTo(30000);
    playback.run(2);
    shot("field_coop");
}

} // namespace
} // namespace moru::test
