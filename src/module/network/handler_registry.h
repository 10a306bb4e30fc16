/// The handlers of incoming messages, by message name.
#pragma once

#include "module/network/binding.h"

#include <functional>
#include <map>

namespace moru::pto {

class HandlerRegistry {
public:
    using Handler = std::function<void(const Args&)>;

    /// Makes `handler` the one that is called with each message of that type. To refuse a message, it throws a
    /// ProtocolError before it changes anything.
    template <typename Message>
    void add(std::invocable<Message> auto handler)
    {
        _handlers[Message::NAME] = [handler = std::move(handler)](const Args& args) {
            handler(fromArgs<Message>(args));
        };
    }

    template <typename Owner, typename Message>
    void add(Owner& owner, void (Owner::*handler)(const Message&))
    {
        add<Message>([&owner, handler](const Message& message) { (owner.*handler)(message); });
    }

    /// The handler of that name, or null. Calling it throws a ProtocolError when the arguments do not fit.
    const Handler* find(std::string_view name) const
    {
        const auto entry = _handlers.find(name);
        return entry == _handlers.end() ? nullptr : &entry->second;
    }

private:
    std::map<std::string_view, Handler> _handlers;
};

/// The one that serves both connections of the client.
HandlerRegistry& handlers();

} // namespace moru::pto
