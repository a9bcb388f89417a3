#pragma once
// Work done beside the caller, for the few start-up and housekeeping jobs that
// need not hold up a frame (reading the scenes, finding the fonts, opening the
// sound device, writing the kept rasters).
//
// Where the build has threads (PLUMORA_THREADS, the desktop) the work runs on
// a thread of its own and the future waits for it. A build without threads
// (the browser's) does the work at once, before StartAside returns; the caller
// reads the future the same way.

#include <future>
#include <type_traits>
#include <utility>

#ifndef PLUMORA_THREADS
#define PLUMORA_THREADS 1
#endif

namespace platform {

inline constexpr bool kHaveThreads = PLUMORA_THREADS != 0;

template <typename Work>
std::future<std::invoke_result_t<Work>> StartAside(Work work) {
    if constexpr (kHaveThreads) {
        return std::async(std::launch::async, std::move(work));
    } else {
        std::future<std::invoke_result_t<Work>> done =
            std::async(std::launch::deferred, std::move(work));
        done.wait();  // a deferred future runs its work here
        return done;
    }
}

}  // namespace platform
