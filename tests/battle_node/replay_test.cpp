/*
 * Replays recorded matches through the whole client and compares them with the bare logic. The
 * first test runs a headless battle beside the shown one and checks that state, log and leftover
 * counts agree; the second draws frames in mid-match and checks that no picture file is read.
 */
#include "replay/trace.h"
#include "support/client/offline_client.h"
#include "support/log_capture.h"
#include "support/playback/match_playback.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace moru::test {
namespace {

/// Nodes, touch listeners and timers, once an empty scene has replaced whatever was shown.
std::array<int, 3> countLeftovers(Client& client)
{
    client.show<host::Scene>();
    // The counts are read after a step, so that what the replaced scene gives up in that frame is
    // no longer counted.
    client.step();
    return {host::Node::liveCount(), host::Node::liveListenerCount(), host::director().scheduler().liveCount()};
}

TEST(Replay, AMatchOnScreenKeepsTheStateOfTheHeadlessOneAndLeavesNothingBehind)
{
    constexpr int FRAMES_BETWEEN_CHECKS = 250;
    OfflineClient offline;
    // The baseline comes from the same client with the same empty scene, so the later counts can
    // be compared for equality.
    const auto before = countLeftovers(offline.client);

    // MORU_MATCHES can name another folder of matches; without it the fixtures are used.
    const char* folder = std::getenv("MORU_MATCHES");
    for (const auto& file : listMatchFiles(folder ? folder : fixturePath("matches"))) {
        SCOPED_TRACE(file);
        const LogCapture log;
        const MatchFile match = MatchFile::load(file);
        const auto headless = BattleManager::create(match.info, match.keyFrames);
        MatchPlayback playback(offline.client, offline.peer, match);
        const BattleManager& shown = playback.battle();

        while (!playback.hasEnded()) {
            playback.skipTo(shown.getFrameCount() + FRAMES_BETWEEN_CHECKS);
            // The headless battle catches up to the same frame before the states are compared. The
            // loop also ends when onSimulatePerFrame returns false, so a battle that is over
            // cannot keep it running.
            while (headless->getFrameCount() < shown.getFrameCount() && headless->onSimulatePerFrame()) {
            }
            ASSERT_EQ(getStateLine(shown), getStateLine(*headless));
        }
        EXPECT_EQ(getEndLine(shown), getEndLine(*headless));
        EXPECT_THAT(log.lines(), testing::Each(testing::Not(testing::HasSubstr("[VEK_ERROR]"))));
        // Compared after each match, so a leak is reported under the file that caused it.
        EXPECT_EQ(countLeftovers(offline.client), before);
    }
}

TEST(Replay, NoPictureFileIsReadInMidFight)
{
    constexpr int DRAWN_FRAMES = 900;
    for (const char* name : {"matches/duel_merges.json", "matches/coop_bosses.json"}) {
        SCOPED_TRACE(name);
        OfflineClient offline;
        host::Window& window = offline.client.window();
        // The developer's line of figures is not part of the game.
        host::director().setDisplayStats(false);
        const MatchFile match = MatchFile::load(fixturePath(name));
        MatchPlayback playback(offline.client, offline.peer, match);
        window.drawFrame();
        // Starts in the middle of the match, with the fight under way.
        playback.skipTo(match.maxFrames / 2);

        int fileReads = 0;
        // A match that ends early cuts the count short, so fewer than 900 frames may be drawn.
        for (int frame = 0; frame < DRAWN_FRAMES && !playback.hasEnded(); ++frame) {
            playback.serve();
            offline.client.step();
            const host::FrameStats stats = window.drawFrame();
            fileReads += stats.fileReads;
        }
        EXPECT_EQ(fileReads, 0);
    }
}

} // namespace
} // namespace moru::test
