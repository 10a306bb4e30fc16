/*
 * Times how a ranking travels from received bytes through the session into rank_data(), at two log
 * levels. The peer encodes the message once, and each iteration puts those bytes back on the link
 * and polls the session.
 */
#include "module/pto_data/rank_data.h"
#include "support/module/test_session.h"
#include "tool/logger.h"
#include "tool/settings.h"

#include <benchmark/benchmark.h>

namespace moru {
namespace {

constexpr int ROWS = 100;

/// From the bytes on the socket to the store. The argument is the log level: INFO also builds the verbose line.
void DecodeRanking(benchmark::State& state)
{
    test::TestSession client;
    client.peer.logIn();
    pto::rpc_client_rank_list ranking;
    for (int rank = 1; rank <= ROWS; ++rank) {
        const pto::BaseInfo player{
            .uid = 1000 + rank, .name = T("排行榜玩家%d", rank), .honor = 7000 - rank, .grade = 30};
        ranking.rows.push_back({{player, {{1, 9}, {12, 10}, {23, 11}, {34, 12}, {44, 13}}}, rank});
    }
    client.peer.queue(ranking);
    std::string& wire = client.peer.gameLink().toClient;
    // A copy, because `wire` refers to the link's own buffer, which every iteration must fill
    // again.
    const std::string bytes = wire;

    const int level = std::exchange(settings().LOG_LEVEL, static_cast<int>(state.range(0)));
    // Discards the lines, so that writing them out does not count.
    const auto sink = gLogger::setSink([](std::string_view /*line*/) {});
    for ([[maybe_unused]] auto iteration : state) {
        wire = bytes;
        client.session.poll(0);
    }
    gLogger::setSink(sink);
    settings().LOG_LEVEL = level;

    // Without this check, a message that never arrived would still yield a time.
    if (rank_data().getHonorRankData().size() != ROWS)
        state.SkipWithError("the ranking did not reach its store");
}
BENCHMARK(DecodeRanking)->ArgName("LOG_LEVEL")->Arg(gLogger::ERROR)->Arg(gLogger::INFO)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace moru
