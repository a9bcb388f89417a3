#pragma once
// A hint to the processor to start loading memory that is needed soon. The
// frame's loops walk objects scattered over the heap, and after a frame's
// picture has been drawn hardly any of them is still in the cache: asking for
// the next few while one is being worked on overlaps the waits.

#include <cstddef>

namespace engine {

inline void Prefetch(const void* at, int cacheLines = 1) {
    constexpr std::ptrdiff_t kLine = 64;
    const char* p = static_cast<const char*>(at);
    for (int i = 0; i < cacheLines; ++i) __builtin_prefetch(p + i * kLine);
}

}  // namespace engine
