/// The player's past matches.
#pragma once

#include "module/network/pto_pushes.h"
#include "module/pto_data/base_pto_data.h"

namespace moru {

/// Every player in a report has at most five moru, each of a valid type and level.
class RecordData final : public BasePtoData<pto::rpc_client_battle_report_list> {
public:
    /// Far more matches than a player looks back on; the rest are dropped.
    static constexpr std::size_t MAX_REPORTS = 200;

    explicit RecordData(pto::HandlerRegistry& handlers);

    const std::vector<pto::BattleReport>& getBattleReportlist() const { return _state.reports; }
    void onCleanUp() { _state.extra = 0; }

private:
    pto::rpc_client_battle_report_list _state;
    Subscription _onReenter = onReenterGame([this] { onCleanUp(); });
};

RecordData& record_data();

} // namespace moru
