/// The base of every state store: a registry of callbacks, keyed by the type of a message.
///
///     _onDeck = page_ball_data().regPtoCallBack<pto::rpc_client_moru_deck>([this] { updateView(); });
#pragma once

#include "tool/signal.h"

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <string_view>
#include <tuple>

namespace moru {

namespace pto {
class HandlerRegistry;
}

/// Runs `reset` whenever the game is re-entered, while the subscription lives.
Subscription onReenterGame(std::function<void()> reset);

void logDropped(std::string_view what, std::size_t dropped, std::size_t limit);

/// Keeps the first `limit` entries of a list that a server filled, and logs what it drops. Each store bounds every
/// list it keeps, so that a server cannot grow the client without end; no honest server reaches the limits.
template <class List>
void keepAtMost(List& list, std::integral auto limit, std::string_view what)
{
    const auto kept = static_cast<std::size_t>(std::max<decltype(limit)>(limit, 0));
    if (list.size() <= kept)
        return;
    logDropped(what, list.size() - kept, kept);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(kept), list.end());
}

/// The players of one match.
inline constexpr std::size_t MATCH_PLAYERS = 2;

/// Keeps the players of one match in each of `entries` (rows or reports that show a match), and logs what it drops.
template <class Entries>
void keepMatchPlayers(Entries& entries, std::string_view what)
{
    for (auto& entry : entries)
        keepAtMost(entry.players, MATCH_PLAYERS, what);
}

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

    /// Registers a handler that keeps the last such message in `state` and passes on what it keeps. `check` may
    /// refuse it first; `bound` trims the lists that are kept.
    template <class Message>
    void mirror(auto& handlers, Message& state, void (*check)(const std::type_identity_t<Message>&) = nullptr,
                void (*bound)(std::type_identity_t<Message>&) = nullptr)
    {
        handlers.template add<Message>([this, &state, check, bound](const Message& message) {
            if (check)
                check(message);
            state = message;
            if (bound)
                bound(state);
            this->doPtoCallBack(state);
        });
    }

private:
    std::tuple<Signal<const Keys&>...> _ptoCallBackFuncs;
};

} // namespace moru
