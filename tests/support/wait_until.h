#pragma once
// Waiting in a test for something another thread or process does: poll the
// condition until it holds, with a cap generous enough for a loaded machine.
// A fixed sleep instead either wastes time or fails when the machine is busy.

#include <chrono>
#include <thread>

namespace test_support {

inline constexpr std::chrono::milliseconds kGenerousWait{20'000};

// True as soon as `condition()` holds; false once `cap` has passed without it.
template <class Condition>
bool WaitUntil(Condition&& condition, std::chrono::milliseconds cap = kGenerousWait) {
    const auto deadline = std::chrono::steady_clock::now() + cap;
    for (;;) {
        if (condition()) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

}  // namespace test_support
