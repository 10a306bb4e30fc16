/// The honour track: whether the pass is held, which rewards were taken and how far the player has come.
#pragma once

#include "data/cfg_progress.h"
#include "module/network/pto_pushes.h"
#include "module/pto_data/base_pto_data.h"

namespace moru {

class User;

class HonorTokenData final : public BasePtoData<pto::rpc_client_honor_token_info> {
public:
    HonorTokenData(pto::HandlerRegistry& handlers, const User& user);

    bool getIsVipToken() const;
    bool getIdIsReceviedFree(int id) const;
    bool getIdIsReceviedVip(int id) const;

    static const cfg_honor_token& getHonorTokenInfo() { return loadCfg<cfg_honor_token>(); }
    /// The threshold of a milestone; 0 for an id without a row.
    static int getIdInfoHonor(int id) { return getHonorTokenInfo().threshold(id); }
    /// The first milestone that this honour does not reach, or 1 when it reaches all.
    static int getHonorIdByHonor(int honor);

    int getMyHonor() const;
    int getMyHistoryHonor() const;
    /// How many milestones the honour reaches now, and how many it ever reached.
    int getMyHonorId() const { return getHonorTokenInfo().reached(getMyHonor()); }
    int getMyHistoryHonorId() const { return getHonorTokenInfo().reached(getMyHistoryHonor()); }

    void onCleanUp() { _state = {}; }

private:
    const User& _user;
    pto::rpc_client_honor_token_info _state;
    Subscription _onReenter = onReenterGame([this] { onCleanUp(); });
};

HonorTokenData& honor_token_data();

} // namespace moru
