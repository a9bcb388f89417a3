// The ready-made tracks hold the shapes their names promise.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/track_builders.h"

namespace engine {
namespace {

// Builds each ready-made track with known numbers and samples its curve at moments where the right
// value can be worked out by hand. The builders return one track, except Squash, which adds two to
// a clip passed in. Exact comparisons are used at rest and end values, tolerances in between.
TEST(TrackBuilders, OscillationFollowsItsSineAroundTheRest) {
    const AnimationTrack t =
        tracks::Oscillation("wing", TrackProperty::Rotation, 30.0f, 0.4f, 1.2f);
    EXPECT_EQ(t.part, "wing");
    EXPECT_EQ(t.property, TrackProperty::Rotation);
    // The step does not divide the 0.4 s period evenly, so successive periods are sampled at
    // different phases. The tolerance is 1% of the amplitude.
    for (float time = 0.0f; time <= 1.2f; time += 0.013f) {
        EXPECT_NEAR(t.curve.Evaluate(time), 30.0f * std::sin(2 * mathf::kPi * time / 0.4f), 0.3f)
            << "t = " << time;
    }
    // A quarter of the 0.4 s period, where the sine peaks.
    EXPECT_NEAR(t.curve.Evaluate(0.1f), 30.0f, 1e-3);
    EXPECT_NEAR(t.curve.endTime(), 1.2f, 1e-6);
    // The last argument is the rest value the sine swings around: 1 + 0.03 at a quarter of the 2 s
    // period, then back to 1 after a full one.
    const AnimationTrack breath =
        tracks::Oscillation("", TrackProperty::Scale, 0.03f, 2.0f, 2.0f, 1.0f);
    EXPECT_NEAR(breath.curve.Evaluate(0.5f), 1.03f, 1e-4);
    EXPECT_NEAR(breath.curve.Evaluate(2.0f), 1.0f, 1e-4);
}

TEST(TrackBuilders, DampedBounceDiesAwayAndEndsAtRest) {
    const AnimationTrack t =
        tracks::DampedBounce("", TrackProperty::Rotation, 12.0f, 3.0f, 4.0f, 0.8f);
    float firstPeak = 0.0f;
    float lastPeak = 0.0f;
    for (float time = 0.0f; time < 0.34f; time += 0.001f)
        firstPeak = std::max(firstPeak, std::abs(t.curve.Evaluate(time)));
    // Only the late part of the track is scanned, so the largest swing here can be compared with
    // the early one to show the decay.
    for (float time = 0.5f; time < 0.8f; time += 0.001f)
        lastPeak = std::max(lastPeak, std::abs(t.curve.Evaluate(time)));
    EXPECT_GT(firstPeak, 8.0f);
    EXPECT_LT(lastPeak, firstPeak * 0.25f);
    EXPECT_EQ(t.curve.Evaluate(0.8f), 0.0f);
    // Long past the end, the curve holds the rest value.
    EXPECT_EQ(t.curve.Evaluate(5.0f), 0.0f);
}

TEST(TrackBuilders, PopOvershootsThenSettlesOnItsTarget) {
    const AnimationTrack t = tracks::Pop("", 0.0f, 1.0f, 0.3f, 0.1f);
    EXPECT_EQ(t.property, TrackProperty::Scale);
    EXPECT_EQ(t.curve.Evaluate(0.0f), 0.0f);
    // 0.21 s is 70% of the 0.3 s duration; there the value exceeds the target 1 by the overshoot
    // 0.1.
    EXPECT_NEAR(t.curve.Evaluate(0.21f), 1.1f, 1e-5);
    EXPECT_EQ(t.curve.Evaluate(0.3f), 1.0f);
    // With no overshoot, the halfway point in time is also halfway in value, here while shrinking
    // from 1 to 0.
    const AnimationTrack plain = tracks::Pop("", 1.0f, 0.0f, 0.2f, 0.0f);
    EXPECT_NEAR(plain.curve.Evaluate(0.1f), 0.5f, 1e-5);
}

TEST(TrackBuilders, BlinkShowsThePartOnlyAtTheEndOfEachInterval) {
    const AnimationTrack t = tracks::Blink("eye_closed", 2.0f, 0.15f, 4.0f);
    EXPECT_EQ(t.property, TrackProperty::Visible);
    // Visibility is stored as a float curve; the test counts 0.5 and above as shown.
    auto shown = [&](float time) { return t.curve.Evaluate(time) >= 0.5f; };
    EXPECT_FALSE(shown(0.0f));
    // The part shows for the last 0.15 s of each 2 s interval: from 1.85 to 2, then from 3.85 to
    // 4.
    EXPECT_FALSE(shown(1.84f));
    EXPECT_TRUE(shown(1.86f));
    EXPECT_TRUE(shown(1.99f));
    EXPECT_FALSE(shown(2.01f));
    EXPECT_TRUE(shown(3.9f));
    EXPECT_FALSE(shown(4.0f));
}

TEST(TrackBuilders, SquashDipsYWidensXAndReturns) {
    AnimationClip clip;
    tracks::Squash(clip, "body", 0.2f, 0.3f);
    ASSERT_EQ(clip.tracks.size(), 2u);
    // The order of the two tracks in the clip is left open, so each is picked by its property.
    const AnimationTrack& y =
        clip.tracks[0].property == TrackProperty::ScaleY ? clip.tracks[0] : clip.tracks[1];
    const AnimationTrack& x =
        clip.tracks[0].property == TrackProperty::ScaleX ? clip.tracks[0] : clip.tracks[1];
    // At 35% of the duration y has dipped by the full 0.2 to 0.8, while x widens by half as much,
    // to 1.1.
    EXPECT_NEAR(y.curve.Evaluate(0.105f), 0.8f, 1e-5);
    EXPECT_NEAR(x.curve.Evaluate(0.105f), 1.1f, 1e-5);
    EXPECT_EQ(y.curve.Evaluate(0.3f), 1.0f);
    EXPECT_EQ(x.curve.Evaluate(0.0f), 1.0f);
}

}  // namespace
}  // namespace engine
