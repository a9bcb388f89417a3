#include "engine/routine.h"

#include <exception>

#include "engine/log.h"

namespace engine {

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(CoroHandle h) noexcept {
    promise_type& p = h.promise();
    if (p.continuation) {
        p.root->leaf = p.continuation;
        return p.continuation;
    }
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(CoroHandle parent) noexcept {
    promise_type& cp = child.promise();
    cp.root = parent.promise().root;
    cp.continuation = parent;
    cp.root->leaf = child;
    return child;
}

void Routine::promise_type::unhandled_exception() const noexcept {
    // Game code reports failures by state, never by throwing; an escaping
    // exception is a programming error we refuse to swallow.
    Log::Error("an exception escaped a routine");
    std::terminate();
}

}  // namespace engine
