// Confetti bursts: the same seed gives the same burst, every particle is gone after
// its lifetime, and the draw goes through the camera (or over the UI).

#include <gtest/gtest.h>

#include "engine/anim/particle_emitter.h"
#include "engine/camera.h"
#include "engine/world_fixture.h"

namespace engine::testing {
namespace {

// Runs confetti bursts and checks that the seed alone decides them, that particles start within
// the configured ranges, and that they age, fade and vanish on time. Configure gives both routes
// the same settings: SeededRun builds a private world for each call, while the ParticleTest
// fixture puts its emitter in the shared fixture world. Tests change shape, spread or overlay
// fields before Play, since Play creates the whole burst at once. After that, world ticks or a
// direct Simulate call move it on, and results are read from the particles or from the world's
// draw list.
void Configure(ParticleEmitter& emitter) {
    emitter.transform().SetPosition({1.0f, 4.0f, 0.0f});
    emitter.count = 40;
    emitter.images = {"confetti/a", "confetti/b", "confetti/c"};
    emitter.colors = {Color(1, 0, 0), Color(0, 1, 0), Color(0, 0, 1)};
    emitter.minLifetime = 0.5f;
    emitter.maxLifetime = 1.0f;
}

// A whole seeded run in a world of its own: the burst as it is after `frames`.
std::vector<ParticleEmitter::Particle> SeededRun(std::uint64_t seed, int frames) {
    // Each call gets a new world, so no random state carries over between runs; seeding comes
    // before Play because Play draws the particles' random values.
    World world;
    FixedStepClock clock{60};
    world.random().Seed(seed);
    world.CreateObject("camera")->AddComponent<Camera>();
    auto* emitter = world.CreateObject("confetti")->AddComponent<ParticleEmitter>();
    Configure(*emitter);
    emitter->Play();
    // Ten frames at 60 per second are about 0.17 s, well under the 0.5 s minimum lifetime, so the
    // compared bursts are still complete.
    for (int i = 0; i < frames; ++i) world.Tick(clock.NextDeltaMicros());
    // Returned by value: the particles are copied out before the local world and its emitter are
    // destroyed.
    return emitter->alive();
}

class ParticleTest : public WorldTest {
protected:
    void SetUp() override {
        world.CreateObject("camera")->AddComponent<Camera>();
        emitter = world.CreateObject("confetti")->AddComponent<ParticleEmitter>();
        Configure(*emitter);
    }

    ParticleEmitter* emitter = nullptr;
};

// Floats are compared exactly, since a repeated seed has to reproduce the same values and not
// merely close ones. Age is not part of the comparison.
bool Same(const ParticleEmitter::Particle& a, const ParticleEmitter::Particle& b) {
    return a.position == b.position && a.velocity == b.velocity && a.rotation == b.rotation &&
           a.lifetime == b.lifetime && a.size == b.size && a.image == b.image && a.color == b.color;
}

TEST_F(ParticleTest, TheSameSeedGivesTheSameBurst) {
    const auto first = SeededRun(7, 10);
    const auto again = SeededRun(7, 10);
    const auto other = SeededRun(8, 10);
    ASSERT_EQ(first.size(), again.size());
    // Without this, two empty bursts would pass the loop below unnoticed.
    ASSERT_FALSE(first.empty());
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_TRUE(Same(first[i], again[i])) << i;
    // One differing particle, or a different count, is enough; the loop stops at the shorter burst
    // to stay in range.
    bool differs = first.size() != other.size();
    for (std::size_t i = 0; i < std::min(first.size(), other.size()); ++i)
        differs = differs || !Same(first[i], other[i]);
    EXPECT_TRUE(differs);
}

TEST_F(ParticleTest, ParticlesStartInsideTheirConeAndRangesAndFall) {
    emitter->direction = 90.0f;
    emitter->spread = 40.0f;
    emitter->Play();
    // No frame has run yet, so the count shows that Play itself emits all 40.
    ASSERT_EQ(emitter->aliveCount(), 40);
    for (const auto& p : emitter->alive()) {
        EXPECT_EQ(p.position, Vector2(1.0f, 4.0f));
        const float speed = p.velocity.Length();
        EXPECT_GE(speed, emitter->minSpeed - 1e-4f);
        EXPECT_LE(speed, emitter->maxSpeed + 1e-4f);
        // Spread is the full width of the cone: 40 degrees around 90 gives 90 - 20 = 70 up to 90 +
        // 20 = 110.
        const float angle = std::atan2(p.velocity.y, p.velocity.x) / mathf::kDeg2Rad;
        EXPECT_GE(angle, 70.0f - 1e-3f);
        EXPECT_LE(angle, 110.0f + 1e-3f);
        EXPECT_GE(p.lifetime, 0.5f);
        EXPECT_LE(p.lifetime, 1.0f);
        // The image is an index into the three names set in Configure, so 0 to 2 is valid.
        EXPECT_GE(p.image, 0);
        EXPECT_LT(p.image, 3);
    }
    const float vy = emitter->alive()[0].velocity.y;
    // Steps the emitter without a world frame. 0.25 s is below the shortest lifetime, so index 0
    // is still the same particle.
    emitter->Simulate(0.25f);
    EXPECT_NEAR(emitter->alive()[0].velocity.y, vy - emitter->gravity * 0.25f, 1e-4);
}

TEST_F(ParticleTest, ALineSpreadsTheStartAlongTheObjectsXAxis) {
    emitter->shape = ParticleEmitter::Shape::Line;
    // The line is centred on the object: x = 1 with half of 6 on each side gives -2 to 4.
    emitter->lineLength = 6.0f;
    emitter->Play();
    float minX = 1e9f;
    float maxX = -1e9f;
    for (const auto& p : emitter->alive()) {
        EXPECT_FLOAT_EQ(p.position.y, 4.0f);
        minX = std::min(minX, p.position.x);
        maxX = std::max(maxX, p.position.x);
    }
    EXPECT_GE(minX, -2.0f - 1e-4f);
    EXPECT_LE(maxX, 4.0f + 1e-4f);
    // Forty random starts should cover more than half of the line; a burst stuck at one point
    // would pass the two bounds above but fail here.
    EXPECT_GT(maxX - minX, 3.0f);
}

TEST_F(ParticleTest, EveryParticleDiesAfterItsLifetimeFadingOnTheWay) {
    emitter->Play();
    RunFrames(27);  // 0.45 s: all still alive
    EXPECT_EQ(emitter->aliveCount(), 40);
    // Now 30 frames, or 0.5 s, have passed: the earliest moment at which a particle may end.
    RunFrames(3);
    float lowestAlpha = 1.0f;
    for (const DrawItem& item : world.drawList().items())
        lowestAlpha = std::min(lowestAlpha, item.image.color.a);
    EXPECT_LT(lowestAlpha, 1.0f);  // the shortest lives are fading
    EXPECT_EQ(world.drawList().size(), static_cast<std::size_t>(emitter->aliveCount()));
    // 27 + 3 + 31 = 61 frames, just over the 1 s maximum lifetime.
    RunFrames(31);  // past 1 s
    EXPECT_EQ(emitter->aliveCount(), 0);
    EXPECT_FALSE(emitter->isPlaying());
    EXPECT_EQ(world.drawList().size(), 0u);
}

TEST_F(ParticleTest, PlayingAgainReplacesTheBurstAndDeactivationEndsIt) {
    emitter->Play();
    RunFrames(5);
    emitter->Play();
    EXPECT_EQ(emitter->aliveCount(), 40);
    // The count would also be 40 if the old burst had been kept; zero ages prove that each
    // particle is new.
    for (const auto& p : emitter->alive()) EXPECT_EQ(p.age, 0.0f);
    emitter->gameObject().SetActive(false);
    EXPECT_FALSE(emitter->isPlaying());
}

TEST_F(ParticleTest, OverlayParticlesDrawInScreenSpaceAtTheirCanvasOrder) {
    emitter->overlayUI = true;
    // The overlay order arrives as the key's layer, not as its order within a layer.
    emitter->overlayOrder = 12;
    emitter->Play();
    RunFrames(1);
    ASSERT_FALSE(world.drawList().items().empty());
    for (const DrawItem& item : world.drawList().items()) {
        EXPECT_EQ(item.key.space, DrawSpace::Screen);
        EXPECT_EQ(item.key.layer, 12);
    }
}

}  // namespace
}  // namespace engine::testing
