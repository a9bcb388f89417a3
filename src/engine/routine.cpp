#include "engine/routine.h"

#include <exception>

#include "engine/log.h"

namespace engine {

void Routine::FinalAwaiter::await_suspend(CoroHandle h) noexcept {
    promise_type& p = h.promise();
    if (p.continuation) {
        p.root->leaf = p.continuation;
        p.root->handOver = true;
    }
}

void Routine::NestedAwaiter::await_suspend(CoroHandle parent) noexcept {
    promise_type& cp = child.promise();
    cp.root = parent.promise().root;
    cp.continuation = parent;
    cp.root->leaf = child;
    cp.root->handOver = true;
}

void Routine::promise_type::unhandled_exception() const noexcept {
    // Game code reports failures by state, never by throwing; an escaping
    // exception is a programming error we refuse to swallow.
    Log::Error("an exception escaped a routine");
    std::terminate();
}

}  // namespace engine
