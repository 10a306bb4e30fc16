/*
 * Holds both rankings as the server last sent them. For each, the constructor gives mirror the
 * field to fill, a check over the players in the message and a trimming step for the kept copy.
 */
#include "module/pto_data/rank_data.h"

#include "module/network/checks.h"
#include "module/network/handler_registry.h"

#include <algorithm>

namespace moru {

RankData::RankData(pto::HandlerRegistry& handlers)
{
    mirror(
        handlers, _honor,
        [](const pto::rpc_client_rank_list& message) {
            std::ranges::for_each(message.rows, pto::requirePlayer, &pto::HonorRankRow::player);
        },
        [](pto::rpc_client_rank_list& kept) { keepAtMost(kept.rows, MAX_ROWS, "duel ranking rows"); });
    mirror(
        handlers, _cooperate,
        [](const pto::rpc_client_rank_list_round& message) {
            for (const pto::RoundRankRow& row : message.rows)
                std::ranges::for_each(row.players, pto::requirePlayer);
        },
        [](pto::rpc_client_rank_list_round& kept) {
            // Rows are cut first, so the players are trimmed only in rows that stay.
            keepAtMost(kept.rows, MAX_ROWS, "co-operative ranking rows");
            keepMatchPlayers(kept.rows, "players of a co-operative ranking row");
        });
}

void RankData::onCleanUp()
{
    _honor = {};
    _cooperate = {};
}

} // namespace moru
