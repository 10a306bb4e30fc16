/// The two rankings: duels by honour, and co-operative matches by round.
#pragma once

#include "module/network/pto_pushes.h"
#include "module/pto_data/base_pto_data.h"

namespace moru {

/// Every player in a row has at most five moru, each of a valid type and level.
class RankData final : public BasePtoData<pto::rpc_client_rank_list, pto::rpc_client_rank_list_round> {
public:
    /// Far more rows than a ranking shows; the rest are dropped.
    static constexpr std::size_t MAX_ROWS = 500;

    explicit RankData(pto::HandlerRegistry& handlers);

    const std::vector<pto::HonorRankRow>& getHonorRankData() const { return _honor.rows; }
    const pto::Value& getHonorCurSeason() const { return _honor.season; }
    const std::vector<pto::RoundRankRow>& getCooperateRankData() const { return _cooperate.rows; }
    const pto::Value& getCooperateCurSeason() const { return _cooperate.season; }

    void onCleanUp();

private:
    pto::rpc_client_rank_list _honor;
    pto::rpc_client_rank_list_round _cooperate;
    Subscription _onReenter = onReenterGame([this] { onCleanUp(); });
};

RankData& rank_data();

} // namespace moru
