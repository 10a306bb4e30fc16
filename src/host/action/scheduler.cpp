/*
 * Runs callbacks when enough frame time has added up. The scheduler owns the entries and a Timer
 * refers to its entry weakly, so the two communicate through flags: the handle sets them, and
 * advance() obeys them and drops stopped entries after the callbacks have run. A handle whose
 * entry is gone does nothing.
 */
#include "host/action/scheduler.h"

#include "host/action/elapsed.h"

#include <algorithm>
#include <utility>

namespace moru::host {

struct Timer::Entry {
    std::function<void()> callback;
    double interval = 0;
    bool repeats = false;
    double elapsed = 0;
    bool paused = false;
    bool stopped = false;
};

Timer& Timer::operator=(Timer&& other) noexcept
{
    if (this != &other) {
        // Without this the timer held so far would run on with no handle to stop it.
        stop();
        _entry = std::move(other._entry);
    }
    return *this;
}

void Timer::stop()
{
    if (const auto entry = std::exchange(_entry, {}).lock())
        entry->stopped = true;
}

bool Timer::isActive() const
{
    const auto entry = _entry.lock();
    return entry && !entry->stopped;
}

void Timer::setPaused(bool paused)
{
    if (const auto entry = _entry.lock())
        entry->paused = paused;
}

Timer Scheduler::everyFrame(std::function<void(double)> callback)
{
    // The lambda keeps the scheduler's address, so the scheduler must not move while such a timer
    // exists.
    return every(0, [this, callback = std::move(callback)] { callback(_dt); });
}

Timer Scheduler::every(double seconds, std::function<void()> callback)
{
    return add(seconds, true, std::move(callback));
}

Timer Scheduler::after(double seconds, std::function<void()> callback)
{
    return add(seconds, false, std::move(callback));
}

Timer Scheduler::add(double seconds, bool repeats, std::function<void()> callback)
{
    Timer timer;
    timer._entry =
        _entries.emplace_back(std::make_shared<Timer::Entry>(Timer::Entry{std::move(callback), seconds, repeats}));
    return timer;
}

void Scheduler::advance(double dt)
{
    _dt = dt;
    // The copy also keeps stopped entries until the list is whole again: their captures may own other timers.
    const auto entries = _entries;
    // Callbacks may append to _entries, which would invalidate iterators into it; the copy is not
    // affected.
    for (const auto& entry : entries)
        advance(*entry);
    std::erase_if(_entries, [](const auto& entry) { return entry->stopped; });
}

void Scheduler::advance(Timer::Entry& entry)
{
    if (entry.paused)
        return;
    entry.elapsed += _dt;
    // An interval of 0.1 in a first frame of 0.25 fires twice and keeps 0.05. The flags are read
    // anew each round because the callback may set them.
    while (!entry.stopped && !entry.paused && hasElapsed(entry.interval, entry.elapsed)) {
        entry.elapsed -= entry.interval;
        entry.stopped = !entry.repeats;
        if (_guard)
            _guard(entry.callback);
        else
            entry.callback();
        // An interval of 0 takes nothing off elapsed, so the loop would not end by itself.
        if (entry.interval <= 0)
            break;
    }
}

int Scheduler::liveCount() const
{
    // Paused timers count as well.
    return static_cast<int>(std::ranges::count(_entries, false, &Timer::Entry::stopped));
}

} // namespace moru::host
