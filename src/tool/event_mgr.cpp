/*
 * Clears or counts the listeners of all channels together.
 */
#include "tool/event_mgr.h"

namespace moru {

EventMgr gEventMgr;

void EventMgr::clearEvents()
{
    // Empties the channels but keeps them in the map.
    for (const auto& [id, channel] : _channels)
        channel->clear();
}

std::size_t EventMgr::listenerCount() const
{
    std::size_t count = 0;
    for (const auto& [id, channel] : _channels)
        count += channel->size();
    return count;
}

} // namespace moru
