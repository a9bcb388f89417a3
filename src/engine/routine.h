#pragma once
// Routines: C++20 coroutines resumed by the engine's frame loop.
//
//   Routine Blink(SpriteRenderer* r) {          // member or free function, args by value
//       for (int i = 0; i < 3; ++i) {
//           r->color.a = 0.0f;
//           co_await Wait::Seconds(0.25f);      // scaled game time
//           r->color.a = 1.0f;
//           co_await Wait::NextFrame();
//       }
//       co_await FadeOut(r);                    // nested routine, runs to its end first
//   }
//
// Rules that keep g++ 12 honest: every awaiter has a constructor (a temporary
// aggregate awaiter gets destroyed twice), never co_await inside a ?: expression,
// and never write a routine as a capturing lambda (its captures die with the lambda).
//
// Waits are kept in integer microseconds, so 0.5 s at 60 fps is exactly 30 frames.
//
// Starting a nested routine and returning from one suspend the current frame and
// leave the next one in the root's `leaf` with `handOver` set; the scheduler
// resumes it at once, in a loop. That is symmetric transfer without returning a
// handle from await_suspend, which a wasm compiler without tail calls refuses.

#include <coroutine>
#include <cstdint>
#include <utility>

namespace engine {

enum class WaitKind : std::uint8_t { NextFrame, ScaledTime, Realtime, EndOfFrame };

struct WaitRequest {
    WaitKind kind = WaitKind::NextFrame;
    std::int64_t micros = 0;
};

class Routine {
public:
    struct promise_type;
    using CoroHandle = std::coroutine_handle<promise_type>;

    // Resumes the awaiting routine when a nested one ends.
    class FinalAwaiter {
    public:
        FinalAwaiter() noexcept {}
        bool await_ready() const noexcept { return false; }
        void await_suspend(CoroHandle h) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        // The outermost routine of a nested chain; the scheduler only knows that one.
        promise_type* root = this;
        // Root only: the innermost frame, which is the one to resume.
        std::coroutine_handle<> leaf;
        // Root only: what the innermost frame last waited for.
        WaitRequest wait;
        // Root only: the frame that suspended handed over to `leaf`, which runs next.
        bool handOver = false;
        // Nested only: the routine awaiting this one.
        std::coroutine_handle<> continuation;

        Routine get_return_object() noexcept { return Routine(CoroHandle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() const noexcept;
    };

    // Awaiting a Routine runs it nested: the caller continues when it ends.
    class NestedAwaiter {
    public:
        explicit NestedAwaiter(CoroHandle child) noexcept : child(child) {}
        bool await_ready() const noexcept { return !child || child.done(); }
        void await_suspend(CoroHandle parent) noexcept;
        void await_resume() const noexcept {}

    private:
        CoroHandle child;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle = std::exchange(other.handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool valid() const { return static_cast<bool>(handle); }
    bool done() const { return !handle || handle.done(); }

    // The awaited routine lives in the caller's frame until it ends, so stopping
    // the caller also ends (destroys) everything it is waiting on.
    NestedAwaiter operator co_await() && noexcept { return NestedAwaiter(handle); }

    // Hands the frame over to a scheduler (which destroys it).
    CoroHandle Release() { return std::exchange(handle, {}); }

private:
    explicit Routine(CoroHandle h) : handle(h) {}
    void Reset() {
        if (handle) handle.destroy();
        handle = {};
    }

    CoroHandle handle;
};

// What a routine can wait for.
class WaitAwaiter {
public:
    explicit WaitAwaiter(WaitRequest request) noexcept : request(request) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::CoroHandle h) const noexcept { h.promise().root->wait = request; }
    void await_resume() const noexcept {}

private:
    WaitRequest request;
};

class Wait {
public:
    Wait() = delete;
    // Resumes in the routine phase of the next frame.
    static WaitAwaiter NextFrame() { return WaitAwaiter({WaitKind::NextFrame, 0}); }
    // Scaled game time (follows Time::timeScale); never less than one frame.
    static WaitAwaiter Seconds(float seconds) {
        return WaitAwaiter({WaitKind::ScaledTime, ToMicros(seconds)});
    }
    // Unscaled real time; never less than one frame.
    static WaitAwaiter Realtime(float seconds) {
        return WaitAwaiter({WaitKind::Realtime, ToMicros(seconds)});
    }
    // Resumes after this frame has been drawn (the next frame's, if asked from there).
    static WaitAwaiter EndOfFrame() { return WaitAwaiter({WaitKind::EndOfFrame, 0}); }

    static std::int64_t ToMicros(double seconds) {
        if (!(seconds > 0.0)) return 0;
        if (seconds > 9.0e12) return INT64_MAX / 4;  // "forever", still safe to add to a clock
        return static_cast<std::int64_t>(seconds * 1.0e6 + 0.5);
    }
};

// A routine meant for World::RunTask (the bird launcher, the app-open check):
// the same type, named for what it is used as.
using Task = Routine;

// A started routine, as returned by StartCoroutine / World::RunTask; 0 is "none".
struct Coroutine {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const Coroutine&) const = default;
};

}  // namespace engine
