// The actions of actions.h that are made of other actions.
#include "host/action/actions.h"

#include <algorithm>
#include <utility>

namespace moru::host {
namespace {

/// An action that is started when it is first advanced, so that it sees the node as it is by then.
class Step {
public:
    explicit Step(Action action) : _action(std::move(action)) {}

    // Only clears the flag; the next advance() starts the action again.
    void rewind() { _started = false; }
    bool hasStarted() const { return _started; }

    Action::Leftover advance(const Action::Run& run, double dt)
    {
        // Checked before the start, so that a stopped run sets no further action going.
        if (run.stopped)
            return std::nullopt;
        if (!std::exchange(_started, true))
            _action.start(run.node);
        return _action.advance(run, dt);
    }

private:
    Action _action;
    bool _started = false;
};

// Base of the actions with several children. Its start() merely rewinds them, so a repeated group
// plays from the beginning and each child still starts at its own first advance.
class Group : public Action::Behavior {
public:
    explicit Group(std::vector<Action> actions)
    {
        _steps.reserve(actions.size());
        for (Action& action : actions)
            _steps.push_back({Step(std::move(action))});
    }

    void start(Node& /*node*/) override
    {
        for (Member& member : _steps) {
            member.step.rewind();
            member.isDone = false;
        }
    }

protected:
    struct Member {
        Step step;
        bool isDone = false;
    };

    std::vector<Member> _steps;
};

// Hands the time that one step leaves over to the next. With steps of 0.2 and 0.4 seconds in a
// frame of 0.5, the first leaves 0.3, which the second uses up, still needing 0.1. An empty
// sequence gives back all of dt.
class Sequence final : public Group {
public:
    using Group::Group;

    Action::Leftover advance(const Action::Run& run, double dt) override
    {
        for (Member& member : _steps) {
            if (member.isDone)
                continue;
            const auto leftover = member.step.advance(run, dt);
            if (!leftover)
                return std::nullopt;
            member.isDone = true;
            dt = *leftover;
        }
        return dt;
    }
};

class Spawn final : public Group {
public:
    using Group::Group;

    Action::Leftover advance(const Action::Run& run, double dt) override
    {
        // The strand that ends last sets the leftover: strands of 0.2 and 0.5 seconds in a frame
        // of 1 leave 0.8 and 0.5, so 0.5 is returned. Strands done in earlier frames have no say.
        double unused = dt;
        for (Member& member : _steps) {
            if (const auto leftover = member.isDone ? std::nullopt : member.step.advance(run, dt)) {
                member.isDone = true;
                unused = std::min(unused, *leftover);
            }
        }
        return std::ranges::all_of(_steps, &Member::isDone) ? Action::Leftover(unused) : std::nullopt;
    }
};

class Repeat final : public Action::Behavior {
public:
    Repeat(Action body, std::optional<int> times) : _body(std::move(body)), _times(times) {}

    void start(Node& /*node*/) override
    {
        _body.rewind();
        _remaining = _times;
    }

    Action::Leftover advance(const Action::Run& run, double dt) override
    {
        // Without a count the 1 keeps the loop going; a count of 0 or less gives dt back at once.
        // A body of 0.3 seconds in a frame of 0.5 leaves 0.2 for its second round.
        while (_remaining.value_or(1) > 0) {
            // Read before advance(), which sets the flag. A body begun in an earlier frame may end
            // without using any of dt and still not be an instant one.
            const bool isFresh = !_body.hasStarted();
            const auto leftover = _body.advance(run, dt);
            if (!leftover)
                return std::nullopt;
            // Comes before the return for instant bodies, so that these run again in the next
            // frame.
            _body.rewind();
            if (_remaining)
                --*_remaining;
            else if (isFresh && *leftover >= dt)
                return std::nullopt; // It took no time, so going round again would never end.
            dt = *leftover;
        }
        return dt;
    }

private:
    Step _body;
    /// Nothing stands for ever.
    std::optional<int> _times;
    // Rounds left in this run. start() refills it, so a repeat inside another repeat counts
    // afresh.
    std::optional<int> _remaining;
};

} // namespace

Action sequence(std::vector<Action> steps)
{
    return Action(std::make_unique<Sequence>(std::move(steps)));
}

Action spawn(std::vector<Action> strands)
{
    return Action(std::make_unique<Spawn>(std::move(strands)));
}

Action repeat(Action body, int times)
{
    return Action(std::make_unique<Repeat>(std::move(body), times));
}

Action repeatForever(Action body)
{
    return Action(std::make_unique<Repeat>(std::move(body), std::nullopt));
}

} // namespace moru::host
