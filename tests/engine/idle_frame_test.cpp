// A frame in which nothing changes must not touch the heap: counted by replacing
// the global allocation functions for this test binary.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/box_collider2d.h"
#include "engine/camera.h"
#include "engine/sprite_renderer.h"
#include "world_fixture.h"

namespace {
// Counts heap allocations in the whole test binary and checks that a settled scene makes none. The
// replaced operators send each new through one counting function and each delete to free. The test
// builds a busy scene, lets its containers grow during a warm-up, then compares the counter before
// and after a long run.
std::atomic<long> allocations{0};

void* CountedAlloc(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which the callers would take for failure, so an empty request
    // asks for one byte.
    return std::malloc(size == 0 ? 1 : size);
}
}  // namespace

// Every plain variant is replaced, so new and delete always pair up.
void* operator new(std::size_t size) {
    // Ordinary new may not return null, so failure becomes an exception here, while the nothrow
    // forms pass the null on.
    if (void* p = CountedAlloc(size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    if (void* p = CountedAlloc(size)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return CountedAlloc(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return CountedAlloc(size);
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
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}

namespace engine::testing {
namespace {

class Idler : public Component {
public:
    float sum = 0.0f;

protected:
    void Update() override { sum += world().time().deltaTime(); }
};

// Goes round three kinds of wait so that the scheduler's queues stay in use. Flipping the sign, as
// in 5 to -5 and back, also makes the draw order change while allocations are counted.
Routine Forever(SpriteRenderer* sprite) {
    for (;;) {
        co_await Wait::Seconds(0.25f);
        sprite->sortingOrder = -sprite->sortingOrder;
        co_await Wait::EndOfFrame();
        co_await Wait::Realtime(0.1f);
    }
}

class Animated : public Component {
protected:
    // Forever uses the pointer without a check, so the object must have its SpriteRenderer by the
    // time Start runs.
    void Start() override { StartCoroutine(Forever(gameObject().GetComponent<SpriteRenderer>())); }
};

TEST_F(WorldTest, SteadyFramesAllocateNothing) {
    world.CreateObject("Main Camera")->AddComponent<Camera>();
    for (int i = 0; i < 50; ++i) {
        GameObject* o = world.CreateObject("o");
        o->AddComponent<Idler>();
        o->AddComponent<BoxCollider2D>();
        auto* s = o->AddComponent<SpriteRenderer>();
        // A name this long needs heap storage, so copying it during a frame would show up in the
        // count.
        s->sprite = "a_sprite_name_longer_than_small_string_storage";
        s->sortingOrder = i;
        // Ten of the fifty objects are animated, so steady and changing sprites are mixed.
        if (i % 5 == 0) o->AddComponent<Animated>();
    }
    RunFrames(120);  // warm up: lists and the draw arena reach their size
    const long before = allocations.load();
    // Without this check the test would pass for nothing if the replaced operators were not linked
    // in.
    ASSERT_GT(before, 0) << "the counting allocator is not in use";
    RunFrames(600);
    EXPECT_EQ(allocations.load() - before, 0);
}

}  // namespace
}  // namespace engine::testing
