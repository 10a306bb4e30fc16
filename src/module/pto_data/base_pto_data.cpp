/*
 * Holds the helpers of the stores that need the event manager and the logger, which keeps both out
 * of the header.
 */
#include "module/pto_data/base_pto_data.h"

#include "tool/event_mgr.h"
#include "tool/logger.h"

namespace moru {

Subscription onReenterGame(std::function<void()> reset)
{
    return gEventMgr.regEvent(gEventConst::EV_REENTER_GAME, std::move(reset));
}

void logDropped(std::string_view what, std::size_t dropped, std::size_t limit)
{
    gLogger::warn(T("%s: %d dropped, beyond the limit of %d", what, dropped, limit));
}

} // namespace moru
