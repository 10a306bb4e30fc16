/// Waiting for what happens on another thread or in another process.
#pragma once

#include <chrono>
#include <thread>

namespace moru::test {

/// How long a test waits for what does not hang, under the sanitizers on a machine that is busy with other work. A
/// wait that runs out is a hang: a test judges by what happened, not by how long it took.
inline constexpr std::chrono::seconds PATIENCE{60};

/// Repeats the step until the condition holds. False when it still does not after a long while.
[[nodiscard]] bool waitFor(const auto& condition, const auto& step)
{
    const auto deadline = std::chrono::steady_clock::now() + PATIENCE;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        step();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

} // namespace moru::test
