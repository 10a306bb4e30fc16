/// The base of every state store: a registry of callbacks, keyed by the type of a message.
///
///     _onDeck = page_ball_data().regPtoCallBack<pto::rpc_client_moru_deck>([this] { updateView(); });
#pragma once

#include "tool/signal.h"

#include <tuple>

namespace moru {

namespace pto {
class HandlerRegistry;
}

/// Runs `reset` whenever the game is re-entered, while the subscription lives.
Subscription onReenterGame(std::function<void()> reset);

/// `Keys` are the keys that the store fires. Registering for any other does not compile.
template <class... Keys>
class BasePtoData {
public:
    // Handlers hold on to their store.
    BasePtoData(const BasePtoData&) = delete;
    BasePtoData& operator=(const BasePtoData&) = delete;

    /// The callback takes the message or nothing, and runs after the store has taken the message in. It is called
    /// while the subscription lives, and so not once more when that ends in the middle of a dispatch.
    template <class Key, class Callback>
    Subscription regPtoCallBack(Callback callback)
    {
        return std::get<Signal<const Key&>>(_ptoCallBackFuncs).connect(std::move(callback));
    }

    static void unRegPtoCallBack(Subscription& subscription) { subscription.reset(); }

    template <class Key>
    void doPtoCallBack(const Key& message) const
    {
        std::get<Signal<const Key&>>(_ptoCallBackFuncs).emit(message);
    }

protected:
    BasePtoData() = default;
    ~BasePtoData() = default;

    /// Registers handlers that only pass these messages on to the callbacks.
    template <class... Messages>
    void passOn(auto& handlers)
    {
        (handlers.template add<Messages>([this](const Messages& message) { this->doPtoCallBack(message); }), ...);
    }

    /// Registers a handler that keeps the last such message in `state` and passes it on. `check` may refuse it first.
    template <class Message>
    void mirror(auto& handlers, Message& state, void (*check)(const std::type_identity_t<Message>&) = nullptr)
    {
        handlers.template add<Message>([this, &state, check](const Message& message) {
            if (check)
                check(message);
            state = message;
            this->doPtoCallBack(message);
        });
    }

private:
    std::tuple<Signal<const Keys&>...> _ptoCallBackFuncs;
};

} // namespace moru
