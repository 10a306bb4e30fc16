/*
 * A run gets a thread and a state that the subscription owns, while the list here holds it weakly.
 * The thread leaves its outcome in that state; poll() hands it to the callback and forgets the
 * task.
 */
#include "host/storage/background_tasks.h"

#include <pthread.h>

#include <atomic>
#include <thread>
#include <utility>

namespace moru::host {

struct BackgroundTasks::Task {
    Done done;
    std::optional<std::string> failure;
    std::atomic<bool> isFinished = false;
    std::jthread thread; // Last, so that it is joined before the fields it writes are gone.
};

Subscription BackgroundTasks::run(Work work, Done done)
{
    auto task = std::make_shared<Task>();
    task->done = std::move(done);
    task->thread = std::jthread([&state = *task, work = std::move(work)](const std::stop_token& stop) {
        pthread_setname_np(pthread_self(), THREAD_NAME);
        try {
            work(stop);
        } catch (const std::exception& error) {
            state.failure = error.what();
        }
        // Set last: once poll() sees true, the failure text is complete.
        state.isFinished = true;
    });
    _tasks.push_back(task);
    return Subscription(std::move(task));
}

void BackgroundTasks::poll()
{
    // The list is emptied first, since a callback may call run() and add to it during the loop.
    for (const auto& weak : std::exchange(_tasks, {})) {
        const auto task = weak.lock();
        if (task && task->isFinished)
            task->done(task->failure);
        else if (task)
            _tasks.push_back(weak);
    }
}

} // namespace moru::host
