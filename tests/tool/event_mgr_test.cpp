/*
 * Checks who hears an event and in what order: each recorded listener adds its tag to the
 * triggered number, so an entry in heard tells both the listener and the trigger.
 */
#include "tool/event_mgr.h"

#include <gmock/gmock.h>

namespace moru {
namespace {

using gEventConst::ADD_GOLD;
using testing::ElementsAre;

struct EventBus : testing::Test {
    Subscription record(int tag, int priority = EventMgr::PRIO_MIDDLE)
    {
        return bus.regEvent(
            ADD_GOLD, [this, tag](int gold) { heard.push_back(tag + gold); }, priority);
    }

    EventMgr bus;
    std::vector<int> heard;
};

TEST_F(EventBus, DeliversByPriorityWhileSubscribedAndOnlyInTheClient)
{
    const auto low = record(10, EventMgr::PRIO_LOW);
    auto high = record(20, EventMgr::PRIO_HIGH);
    bus.trigEvent(ADD_GOLD, 1);
    high.reset();
    bus.trigEvent(ADD_GOLD, 2);
    gIsClientVersion = false;
    bus.trigEvent(ADD_GOLD, 3);
    // The 1 reaches high and then low (20 + 1, 10 + 1), the 2 only low (10 + 2), and the 3 nobody,
    // although low is still registered.
    EXPECT_THAT(heard, ElementsAre(21, 11, 12));
    EXPECT_EQ(bus.listenerCount(), 1);
}

TEST_F(EventBus, AListenerMayChangeTheListAndTriggerAgain)
{
    Subscription self, removed, added;
    self = bus.regEvent(ADD_GOLD, [&] {
        self.reset();
        removed.reset();
        added = record(30);
        bus.trigEvent(ADD_GOLD, 2);
    });
    removed = record(10);
    const auto kept = record(20);
    bus.trigEvent(ADD_GOLD, 1);
    // The inner trigger of 2 reaches kept and the new listener (22, 32). The outer delivery of 1
    // then goes on to kept (21), but not to the listener added during it.
    EXPECT_THAT(heard, ElementsAre(22, 32, 21));
}

TEST_F(EventBus, ClearingStopsADeliveryUnderWay)
{
    const auto first = bus.regEvent(ADD_GOLD, [&] { bus.clearEvents(); });
    const auto second = record(10);
    bus.trigEvent(ADD_GOLD, 1);
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(bus.hasRegEvent(ADD_GOLD));
}

} // namespace
} // namespace moru
