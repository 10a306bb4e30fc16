/*
 * Registers one mirrored message, giving mirror a check of every player in every report and a step
 * that trims the kept list.
 */
#include "module/pto_data/record_data.h"

#include "module/network/checks.h"
#include "module/network/handler_registry.h"

#include <algorithm>

namespace moru {

RecordData::RecordData(pto::HandlerRegistry& handlers)
{
    mirror(
        handlers, _state,
        [](const pto::rpc_client_battle_report_list& message) {
            for (const pto::BattleReport& report : message.reports)
                std::ranges::for_each(report.players, pto::requirePlayer);
        },
        [](pto::rpc_client_battle_report_list& kept) {
            // Dropping surplus reports first spares trimming their players.
            keepAtMost(kept.reports, MAX_REPORTS, "battle reports");
            keepMatchPlayers(kept.reports, "players of a battle report");
        });
}

} // namespace moru
