/// A timed change of a node, as a movable value. The functions that build them are in host/action/actions.h.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

namespace moru::host {

class Node;

/// Names a running action so that it can be stopped. The default value names none.
enum class ActionId : std::uint64_t {};

class [[nodiscard]] Action {
public:
    /// One run of an action on a node.
    struct Run {
        Node& node;
        /// Turns true when a callback stops the action; whatever was still to come must then be left out.
        const bool& stopped;
    };

    /// The seconds that a finished action did not use, or nothing while it goes on.
    using Leftover = std::optional<double>;

    /// Derive from this to make a new kind of action.
    class Behavior {
    public:
        Behavior() = default;
        Behavior(const Behavior&) = delete;
        Behavior& operator=(const Behavior&) = delete;
        virtual ~Behavior() = default;

        /// Comes before the first `advance`, and again for every repetition.
        virtual void start(Node& node) = 0;
        virtual Leftover advance(const Run& run, double dt) = 0;
    };

    /// Does nothing and takes no time, so it can stand for an optional step of a sequence.
    Action() = default;
    explicit Action(std::unique_ptr<Behavior> behavior) : _behavior(std::move(behavior)) {}

    void start(Node& node)
    {
        if (_behavior)
            _behavior->start(node);
    }
    Leftover advance(const Run& run, double dt) { return _behavior ? _behavior->advance(run, dt) : dt; }

private:
    std::unique_ptr<Behavior> _behavior;
};

} // namespace moru::host
