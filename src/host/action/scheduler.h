/// Timers that belong to no node and so keep running across scenes.
#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace moru::host {

/// Stops its timer when it is destroyed or assigned to, also from that timer's callback. It may outlive the scheduler.
class [[nodiscard]] Timer {
public:
    Timer() = default;
    Timer(Timer&& other) noexcept = default;
    Timer& operator=(Timer&& other) noexcept;
    ~Timer() { stop(); }

    void stop();
    /// A one-shot timer is no longer active when its callback runs.
    bool isActive() const;
    void setPaused(bool paused);
    /// Leaves the timer running without a handle, for a callback that refers to nothing shorter-lived than the client.
    void detach() { _entry.reset(); }

private:
    friend class Scheduler;
    struct Entry;

    std::weak_ptr<Entry> _entry;
};

/// Timers fire in the order they were made. One made during a frame's callbacks starts with the next frame.
class Scheduler {
public:
    /// Runs each callback, and so can deal with what it throws.
    using Guard = std::function<void(const std::function<void()>&)>;

    explicit Scheduler(Guard guard = {}) : _guard(std::move(guard)) {}

    /// The callback gets the seconds since the last frame.
    Timer everyFrame(std::function<void(double)> callback);
    /// Carries the remainder and catches up, so its rate does not depend on the frame rate. 0 means every frame.
    Timer every(double seconds, std::function<void()> callback);
    Timer after(double seconds, std::function<void()> callback);

    void advance(double dt);
    /// How many timers are active, for finding leaks.
    int liveCount() const;

private:
    Timer add(double seconds, bool repeats, std::function<void()> callback);
    void advance(Timer::Entry& entry);

    Guard _guard;
    double _dt = 0;
    std::vector<std::shared_ptr<Timer::Entry>> _entries;
};

} // namespace moru::host
