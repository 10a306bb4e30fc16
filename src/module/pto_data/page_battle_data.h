/// The co-operative box and the day's co-operative plays.
#pragma once

#include "module/network/pto_pushes.h"
#include "module/pto_data/base_pto_data.h"

#include <cstdint>

namespace moru {

namespace host {
class Device;
}

class PageBattleData final : public BasePtoData<pto::rpc_client_battle_cooperate_info> {
public:
    PageBattleData(pto::HandlerRegistry& handlers, const host::Device& clock);

    bool getCooperateIsVip() const { return _state.passFlag != 0; }
    /// The plays that a day has, and those left of it.
    int getCurAllCnt() const;
    int getCurLeftCnt() const { return _state.playsLeft; }
    /// The cards collected toward the box, and those that fill it.
    int getMyBallCardNum() const { return _state.cardCount; }
    static int getPerBallBoxNeedCardNum();
    /// Seconds until the daily refresh; negative once it has passed.
    std::int64_t getLeftTime() const;

    void onCleanUp() { _state = {}; }

private:
    void rpc_client_battle_cooperate_info(const pto::rpc_client_battle_cooperate_info& message);

    const host::Device& _clock;
    pto::rpc_client_battle_cooperate_info _state;
    std::int64_t _refreshTime = 0;
    Subscription _onReenter = onReenterGame([this] { onCleanUp(); });
};

PageBattleData& page_battle_data();

} // namespace moru
