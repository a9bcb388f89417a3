// Cost of one World::Tick on a fixed 60 Hz clock:
//   UpdatingScene   1,000 objects with one updating component each, 100 routines
//   DrawingScene    the same, every object also drawing a sprite (null backend)
//   IdleEmpty       a frame with nothing to do at all
//   IdleStatic      1,000 objects whose components never update, no routines

#include <benchmark/benchmark.h>

#include "engine/camera.h"
#include "engine/frame_clock.h"
#include "engine/sprite_renderer.h"
#include "engine/world.h"

namespace engine {
namespace {

constexpr int kObjects = 1000;
constexpr int kRoutines = 100;

// Steps right by speed times the frame's delta and jumps back to -4 once past 4, so every tick
// moves the object yet x stays bounded however many iterations run.
class Drifter : public Component {
protected:
    void Update() override {
        Vector3 p = transform().localPosition();
        p.x += speed * world().time().deltaTime();
        if (p.x > 4.0f) p.x = -4.0f;
        transform().SetLocalPosition(p);
    }

public:
    float speed = 1.0f;
};

class Still : public Component {};

// Loops forever, so the routine never finishes and the load stays the same through the run. Each
// cycle waits once for a frame and once for a time, which exercises both kinds of wait. It holds a
// raw pointer, so the transform must outlive the routine.
Routine Pulse(Transform* t) {
    for (;;) {
        co_await Wait::NextFrame();
        t->SetLocalScale({1.1f, 1.1f, 1.0f});
        co_await Wait::Seconds(0.05f);
        t->SetLocalScale({1.0f, 1.0f, 1.0f});
    }
}

class Pulser : public Component {
protected:
    void Start() override { StartCoroutine(Pulse(&transform())); }
};

void BuildScene(World& world, bool updating, bool sprites, int routines) {
    world.CreateObject("Main Camera")->AddComponent<Camera>();
    GameObject* board = world.CreateObject("board");
    for (int i = 0; i < kObjects; ++i) {
        GameObject* o = world.CreateObject("bird", &board->transform());
        // Eight columns with x from -4 to 3, rows 0.05 apart: object 999 gets x = 7 - 4 = 3 and y
        // = 124 * 0.05 - 3 = 3.2.
        o->transform().SetLocalPosition(
            {static_cast<float>(i % 8) - 4.0f, static_cast<float>(i / 8) * 0.05f - 3.0f, 0});
        if (updating) {
            o->AddComponent<Drifter>()->speed = 0.5f + static_cast<float>(i % 7) * 0.1f;
        } else {
            o->AddComponent<Still>();
        }
        if (sprites) {
            auto* s = o->AddComponent<SpriteRenderer>();
            s->sprite = "bird_blue";
            s->size = {0.6f, 0.6f};
            s->sortingOrder = i % 5;
        }
        // The first objects carry the routines, one each, so a count above kObjects would still
        // add only kObjects of them.
        if (i < routines) o->AddComponent<Pulser>();
    }
}

void RunScene(benchmark::State& state, bool updating, bool sprites, int routines,
              int perFrameItems) {
    World world;
    FixedStepClock clock(60);
    BuildScene(world, updating, sprites, routines);
    // At 60 Hz these are two seconds of clock time, spent before the timed loop begins.
    for (int i = 0; i < 120; ++i) world.Tick(clock.NextDeltaMicros());  // reach steady state
    for (auto _ : state) world.Tick(clock.NextDeltaMicros());
    if (perFrameItems > 0) {
        // An inverted rate is elapsed time divided by iterations * items, here seconds per object
        // and frame: 1,000 ticks in 0.2 s over 1,000 objects give 200 ns.
        state.counters["per_object"] =
            benchmark::Counter(static_cast<double>(state.iterations()) * perFrameItems,
                               benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    }
    state.counters["routines"] = static_cast<double>(world.routines().activeCount());
}

void UpdatingScene(benchmark::State& state) {
    RunScene(state, true, false, kRoutines, kObjects);
}
void DrawingScene(benchmark::State& state) {
    RunScene(state, true, true, kRoutines, kObjects);
}
void IdleStatic(benchmark::State& state) {
    RunScene(state, false, false, 0, 0);
}

// Does not go through RunScene, so there is no camera, no warm-up and no extra counter.
void IdleEmpty(benchmark::State& state) {
    World world;
    FixedStepClock clock(60);
    for (auto _ : state) world.Tick(clock.NextDeltaMicros());
}

BENCHMARK(UpdatingScene);
BENCHMARK(DrawingScene);
BENCHMARK(IdleEmpty);
BENCHMARK(IdleStatic);

}  // namespace
}  // namespace engine
