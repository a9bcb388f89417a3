// An untouched window lets its looping ambient animation settle, so it can
// sleep; a touch brings it back, and a flight in progress is never ambient.

#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/anim/track_builders.h"
#include "engine/world_fixture.h"

namespace engine::testing {
namespace {

constexpr std::int64_t kRestAfter = 2'000'000;  // 2 s, 120 frames at 60 Hz

ControllerPtr Breathing() {
    auto c = std::make_shared<AnimatorController>();
    AnimatorState idle;
    idle.name = "idle 1";
    idle.clip.length = 1.0f;
    idle.clip.Add(tracks::Oscillation("", TrackProperty::Scale, 0.1f, 1.0f, 1.0f, 1.0f));
    c->AddState(std::move(idle));
    return c;
}

// Keeps a frame-by-frame routine going, like a bird in flight.
class Flyer : public Component {
public:
    int framesLeft = 0;

protected:
    void Start() override { StartCoroutine(Fly(this)); }

private:
    static Routine Fly(Flyer* self) {
        while (self->framesLeft-- > 0) co_await Wait::NextFrame();
    }
};

class AmbientRestTest : public WorldTest {
protected:
    void SetUp() override {
        bird = world.CreateObject("bird");
        animator = bird->AddComponent<Animator>();
        animator->SetController(Breathing());
    }
    GameObject* bird = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AmbientRestTest, OffByDefaultSoEveryFrameKeepsAnimating) {
    RunFrames(600);
    EXPECT_FALSE(world.ambientRest());
    EXPECT_TRUE(world.NeedsRedraw());
    EXPECT_GT(animator->stateTime(), 0.0f);
}

TEST_F(AmbientRestTest, SettlesOnItsFirstPoseAndStopsAskingForFrames) {
    world.SetAmbientRestAfter(kRestAfter);
    RunFrames(60);
    EXPECT_FALSE(world.ambientRest());
    EXPECT_TRUE(world.NeedsRedraw());
    RunFrames(90);  // past 2 s untouched
    EXPECT_TRUE(world.ambientRest());
    EXPECT_FLOAT_EQ(animator->stateTime(), 0.0f);
    EXPECT_NEAR(bird->transform().localScale().x, 1.0f, 1e-4f);
    RunFrames(1);
    EXPECT_FALSE(world.NeedsRedraw());
    EXPECT_GT(world.IdleMicros(), 1'000'000);
}

TEST_F(AmbientRestTest, ATouchWakesItAndTheLoopGoesOn) {
    world.SetAmbientRestAfter(kRestAfter);
    RunFrames(200);
    ASSERT_TRUE(world.ambientRest());
    world.input().PushPointerDown({10.0f, 10.0f});
    RunFrames(1);
    EXPECT_FALSE(world.ambientRest());
    RunFrames(10);
    EXPECT_GT(animator->stateTime(), 0.1f);
    EXPECT_TRUE(world.NeedsRedraw());
}

TEST_F(AmbientRestTest, AFlightInProgressIsNeverAmbient) {
    world.SetAmbientRestAfter(kRestAfter);
    bird->AddComponent<Flyer>()->framesLeft = 300;  // 5 s in the air, no touch
    RunFrames(250);
    EXPECT_FALSE(world.ambientRest());
    RunFrames(50 + 130);  // landed, then 2 s more
    EXPECT_TRUE(world.ambientRest());
}

// Breathing alone may be drawn at a calmer rate; a flight beside it may not.
TEST_F(AmbientRestTest, ALoopAloneIsOnlyAmbientMotionAndAFlightIsMore) {
    RunFrames(10);
    EXPECT_TRUE(world.NeedsRedraw());
    EXPECT_EQ(world.IdleMicros(), 0) << "a plain loop still asks for the next frame";
    EXPECT_TRUE(world.OnlyAmbientMotion());
    EXPECT_EQ(world.IdleMicrosBesidesAmbient(), INT64_MAX) << "nothing else waits";
    bird->AddComponent<Flyer>()->framesLeft = 30;
    RunFrames(2);
    EXPECT_FALSE(world.OnlyAmbientMotion());
    RunFrames(40);
    EXPECT_TRUE(world.OnlyAmbientMotion()) << "landed: breathing alone again";
    world.SetAmbientRestAfter(kRestAfter);
    RunFrames(150);
    ASSERT_TRUE(world.ambientRest());
    RunFrames(1);
    EXPECT_FALSE(world.OnlyAmbientMotion()) << "settled: nothing moves at all";
}

}  // namespace
}  // namespace engine::testing
