#include "module/pto_data/honor_token_data.h"

#include "module/network/handler_registry.h"
#include "module/user/user.h"

#include <algorithm>

namespace moru {
namespace {

constexpr int ROYAL_PASS = 2;

} // namespace

HonorTokenData::HonorTokenData(pto::HandlerRegistry& handlers, const User& user) : _user(user)
{
    // Each milestone is taken once at most.
    mirror(handlers, _state, nullptr, [](pto::rpc_client_honor_token_info& kept) {
        const int milestones = getHonorTokenInfo().size();
        keepAtMost(kept.freeIds, milestones, "free milestones taken");
        keepAtMost(kept.vipIds, milestones, "pass milestones taken");
    });
}

bool HonorTokenData::getIsVipToken() const
{
    return _state.kind == ROYAL_PASS;
}

bool HonorTokenData::getIdIsReceviedFree(int id) const
{
    return std::ranges::count(_state.freeIds, id) > 0;
}

bool HonorTokenData::getIdIsReceviedVip(int id) const
{
    return std::ranges::count(_state.vipIds, id) > 0;
}

int HonorTokenData::getHonorIdByHonor(int honor)
{
    const int reached = getHonorTokenInfo().reached(honor);
    return reached < getHonorTokenInfo().size() ? reached + 1 : 1;
}

int HonorTokenData::getMyHonor() const
{
    return _user.getHonor();
}

int HonorTokenData::getMyHistoryHonor() const
{
    return _user.getMaxHonor();
}

} // namespace moru
