/// A list of listeners, and the handle that keeps one of them registered.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace moru {

/// Keeps a listener registered until it is reset or destroyed. It may outlive the signal.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    /// The registration lasts as long as this, the token's only owner, holds it.
    explicit Subscription(std::shared_ptr<void> token) : _token(std::move(token)) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&&) noexcept = default;

    void reset() { _token.reset(); }
    explicit operator bool() const { return _token != nullptr; }

private:
    std::shared_ptr<void> _token;
};

/// Calls its listeners by descending priority, then in the order they came.
///
/// A listener may add or remove listeners, emit again, or destroy the signal. One that is added during a delivery first
/// hears the next; one that is removed is not called again.
template <class... Args>
class Signal {
public:
    /// The listener takes the signal's arguments, or none.
    template <class Listener>
    Subscription connect(Listener listener, int priority = 0)
    {
        auto token = std::make_shared<Token>();
        if constexpr (std::is_invocable_v<Listener&, Args...>)
            *token = std::make_shared<Function>(std::move(listener));
        else
            *token = std::make_shared<Function>([call = std::move(listener)](Args...) mutable { call(); });

        std::erase_if(_slots, [](const Slot& slot) { return slot.token.expired(); });
        const auto later = [&](const Slot& slot) { return slot.priority < priority; };
        _slots.insert(std::find_if(_slots.begin(), _slots.end(), later), {token, priority, *token});
        return Subscription(std::move(token));
    }

    void emit(Args... args) const
    {
        for (const Slot& slot : std::vector(_slots))
            if (const auto function = slot.token.expired() ? nullptr : slot.function.lock())
                (*function)(args...);
    }

    /// Ends every registration, in a delivery under way too.
    void clear()
    {
        for (const Slot& slot : std::exchange(_slots, {}))
            if (const auto token = slot.token.lock())
                token->reset();
    }

    std::size_t size() const
    {
        return std::count_if(_slots.begin(), _slots.end(), [](const Slot& slot) { return !slot.token.expired(); });
    }

private:
    using Function = std::function<void(Args...)>;
    // The token owns the function; a running call shares it, so a listener can end its own registration.
    using Token = std::shared_ptr<Function>;

    struct Slot {
        std::weak_ptr<Token> token;
        int priority;
        std::weak_ptr<Function> function;
    };

    std::vector<Slot> _slots;
};

} // namespace moru
