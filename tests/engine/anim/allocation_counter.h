#pragma once
// Counts heap allocations by replacing the global allocation functions. Include it
// in exactly one source file of a test binary of its own.

#include <atomic>
#include <cstdlib>
#include <new>

namespace engine::testing {
inline std::atomic<long> allocationCount{0};
inline long AllocationCount() {
    return allocationCount.load(std::memory_order_relaxed);
}
inline void* CountedAlloc(std::size_t size) {
    allocationCount.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size == 0 ? 1 : size);
}
}  // namespace engine::testing

// Every plain variant is replaced, so new and delete always pair up.
void* operator new(std::size_t size) {
    if (void* p = engine::testing::CountedAlloc(size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    if (void* p = engine::testing::CountedAlloc(size)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return engine::testing::CountedAlloc(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return engine::testing::CountedAlloc(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
