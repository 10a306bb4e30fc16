/// The event bus: those who notice a change tell those who react to it, and neither knows the other.
#pragma once

#include "tool/event_const.h"
#include "tool/settings.h"
#include "tool/signal.h"

#include <map>
#include <type_traits>

namespace moru {

/// Delivers at once, on the main thread, and only in the client.
class EventMgr {
public:
    static constexpr int PRIO_HIGH = 100;
    static constexpr int PRIO_MIDDLE = 50;
    static constexpr int PRIO_LOW = 1;

    /// The listener takes the event's arguments, or none. It hears the event while the subscription lives.
    template <class Listener, class... Args>
    Subscription regEvent(Event<Args...> event, Listener listener, int priority = PRIO_MIDDLE)
    {
        return signalOf(event).connect(std::move(listener), priority);
    }

    template <class... Args>
    void trigEvent(Event<Args...> event, std::type_identity_t<Args>... args)
    {
        if (gIsClientVersion)
            signalOf(event).emit(args...);
    }

    static void unRegEvent(Subscription& subscription) { subscription.reset(); }

    template <class... Args>
    bool hasRegEvent(Event<Args...> event)
    {
        return signalOf(event).size() > 0;
    }

    template <class... Args>
    void clearEvent(Event<Args...> event)
    {
        signalOf(event).clear();
    }

    void clearEvents();

    /// The listeners of all events together, for finding one that was left behind.
    std::size_t listenerCount() const;

private:
    struct AnyChannel {
        virtual ~AnyChannel() = default;
        virtual void clear() = 0;
        virtual std::size_t size() const = 0;
    };

    template <class... Args>
    struct Channel final : AnyChannel {
        void clear() override { signal.clear(); }
        std::size_t size() const override { return signal.size(); }

        Signal<Args...> signal;
    };

    template <class... Args>
    Signal<Args...>& signalOf(Event<Args...> event)
    {
        auto& channel = _channels[event.id];
        if (!channel)
            channel = std::make_unique<Channel<Args...>>();
        return dynamic_cast<Channel<Args...>&>(*channel).signal;
    }

    std::map<int, std::unique_ptr<AnyChannel>> _channels;
};

extern EventMgr gEventMgr;

} // namespace moru
