/// Waiting for what happens on another thread or in another process.
#pragma once

#include <chrono>
#include <thread>

namespace moru::test {

/// Repeats the step until the condition holds. False when it still does not after a long while.
[[nodiscard]] bool waitFor(const auto& condition, const auto& step)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        step();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

} // namespace moru::test
