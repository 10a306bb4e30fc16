/*
 * Keeps the last co-operative message and answers from it, taking the limits from row 1 of
 * cfg_cooperation_misc; the pass flag chooses between two daily allowances.
 */
#include "module/pto_data/page_battle_data.h"

#include "data/cfg_progress.h"
#include "host/device/device.h"
#include "module/network/handler_registry.h"

namespace moru {
namespace {

const CooperationMiscRow& limits()
{
    return loadCfg<cfg_cooperation_misc>().at(1);
}

} // namespace

PageBattleData::PageBattleData(pto::HandlerRegistry& handlers, const host::Device& clock) : _clock(clock)
{
    handlers.add(*this, &PageBattleData::rpc_client_battle_cooperate_info);
}

int PageBattleData::getCurAllCnt() const
{
    return getCooperateIsVip() ? limits().vipFree : limits().free;
}

int PageBattleData::getPerBallBoxNeedCardNum()
{
    return limits().boxNeedNum;
}

std::int64_t PageBattleData::getLeftTime() const
{
    return _refreshTime - _clock.time();
}

void PageBattleData::rpc_client_battle_cooperate_info(const pto::rpc_client_battle_cooperate_info& message)
{
    _state = message;
    // Stored as a moment, so getLeftTime counts down between messages: 600 seconds received at
    // 1000 give 1600, and at 1250 there are 350 left.
    _refreshTime = _clock.time() + message.secondsToRefresh;
    doPtoCallBack(message);
}

} // namespace moru
