// Once a burst is in the air and the animators are bound, frames allocate nothing:
// counted by replacing the global allocation functions for this test binary.

#include <gtest/gtest.h>

#include "engine/anim/allocation_counter.h"
#include "engine/anim/animator.h"
#include "engine/anim/particle_emitter.h"
#include "engine/anim/track_builders.h"
#include "engine/camera.h"
#include "engine/sprite_renderer.h"
#include "engine/world_fixture.h"

namespace engine::testing {
namespace {

TEST_F(WorldTest, ConfettiAndAnimatedRigsAllocateNothingPerFrame) {
    world.CreateObject("camera")->AddComponent<Camera>();
    auto controller = std::make_shared<AnimatorController>();
    AnimatorState fly;
    fly.name = "fly";
    fly.clip.length = 0.3f;
    fly.clip.Add(tracks::Oscillation("wing", TrackProperty::Rotation, 40.0f, 0.3f, 0.3f));
    fly.clip.Add(tracks::Blink("eye_closed", 0.3f, 0.1f, 0.3f));
    fly.clip.Add(tracks::Ease("", TrackProperty::Alpha, 1.0f, 0.5f, 0.3f));
    controller->AddState(std::move(fly));
    for (int i = 0; i < 20; ++i) {
        GameObject* bird = world.CreateObject("bird");
        bird->AddComponent<SpriteRenderer>();
        world.CreateObject("wing", &bird->transform())->AddComponent<SpriteRenderer>();
        world.CreateObject("eye_closed", &bird->transform());
        bird->AddComponent<Animator>()->SetController(controller);
    }
    auto* confetti = world.CreateObject("confetti")->AddComponent<ParticleEmitter>();
    confetti->count = 200;
    confetti->images = {"confetti/a", "confetti/b"};
    confetti->minLifetime = confetti->maxLifetime = 10.0f;
    RunFrames(30);  // lists, draw list and arenas reach their size
    confetti->Play();
    RunFrames(2);

    const long before = AllocationCount();
    RunFrames(60);
    EXPECT_EQ(AllocationCount() - before, 0);
    EXPECT_EQ(confetti->aliveCount(), 200);
}

}  // namespace
}  // namespace engine::testing
