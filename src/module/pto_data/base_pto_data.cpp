#include "module/pto_data/base_pto_data.h"

#include "tool/event_mgr.h"

namespace moru {

Subscription onReenterGame(std::function<void()> reset)
{
    return gEventMgr.regEvent(gEventConst::EV_REENTER_GAME, std::move(reset));
}

} // namespace moru
