/// A node that hears events and stores only while it is in the scene.
#pragma once

#include "tool/event_mgr.h"

#include <vector>

namespace moru {

/// A subclass that overrides `onEnter` or `onExit` calls its base's first.
template <class Base>
class Listening : public Base {
public:
    using Base::Base;

protected:
    /// Runs on every entry into the scene: the place to call `listen`.
    virtual void regEvent() {}
    /// Runs on every exit. What `listen` keeps needs no attention here.
    virtual void unRegEvent() {}

    /// Keeps a registration until the node leaves the scene.
    void listen(Subscription subscription) { _subscriptions.push_back(std::move(subscription)); }

    template <class Listener, class... Args>
    void listen(Event<Args...> event, Listener listener)
    {
        listen(gEventMgr.regEvent(event, std::move(listener)));
    }

    void onEnter() override { regEvent(); }

    void onExit() override
    {
        _subscriptions.clear();
        unRegEvent();
    }

private:
    std::vector<Subscription> _subscriptions;
};

} // namespace moru
