// Keyframed curves: values at and between keys, outside the key range, steps,
// clamping, and the shapes the game's clips and flights are built from.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/anim/animation_curve.h"

namespace engine {
namespace {

// Evaluates small hand-made curves and compares the results with values worked out independently.
// A keyframe lists time, value, arriving slope and leaving slope, and a segment is shaped by the
// leaving slope of its first key and the arriving slope of its second. The tests go from single
// segments to segment lookup, times outside the keys, ready-made shapes, clamping, steps and key
// editing. Evaluate may leave the range 0 to 1, while EvaluateClamped cuts its result to it.
TEST(AnimationCurve, HitsEveryKeyExactly) {
    const AnimationCurve c(
        {{0.0f, 1.0f, 3.0f, -2.0f}, {0.5f, 4.0f, 7.0f, 0.0f}, {2.0f, -1.0f, 0.0f, 0.0f}});
    EXPECT_FLOAT_EQ(c.Evaluate(0.0f), 1.0f);
    EXPECT_FLOAT_EQ(c.Evaluate(0.5f), 4.0f);
    EXPECT_FLOAT_EQ(c.Evaluate(2.0f), -1.0f);
}

TEST(AnimationCurve, BetweenKeysFollowsTheCubicHermiteOfBothTangents) {
    // Segment [1, 3]: values 2 -> 6, leaving at slope 1, arriving at slope -4.
    const AnimationCurve c({{1.0f, 2.0f, 0.0f, 1.0f}, {3.0f, 6.0f, -4.0f, 0.0f}});
    for (float t : {1.25f, 1.5f, 2.0f, 2.7f}) {
        // Slopes are per unit of time, so the formula multiplies them by the segment length 2 once
        // time is scaled to s. At t = 2, s is 0.5 and the four terms are 1 + 0.25 + 3 + 1 = 5.25.
        const float s = (t - 1.0f) / 2.0f;
        const float expected =
            (2 * s * s * s - 3 * s * s + 1) * 2.0f + (s * s * s - 2 * s * s + s) * 2.0f * 1.0f +
            (-2 * s * s * s + 3 * s * s) * 6.0f + (s * s * s - s * s) * 2.0f * -4.0f;
        EXPECT_NEAR(c.Evaluate(t), expected, 1e-5) << "t = " << t;
    }
}

// Short curves walk their keys, long ones search them: both must pick the
// segment around the time, also on a key and just past one.
TEST(AnimationCurve, FindsTheRightSegmentInShortAndLongCurves) {
    for (int count : {2, 3, 8, 9, 40}) {
        std::vector<Keyframe> keys;
        for (int i = 0; i < count; ++i) {
            keys.push_back({0.25f * static_cast<float>(i), static_cast<float>(i * i), 0.0f, 0.0f});
        }
        const AnimationCurve c(keys);
        for (int i = 0; i + 1 < count; ++i) {
            const float t0 = keys[i].time;
            const float v0 = keys[i].value;
            const float v1 = keys[i + 1].value;
            EXPECT_EQ(c.Evaluate(t0), v0) << count << " keys, key " << i;
            // Flat tangents: half way is the mean of the segment's ends.
            EXPECT_NEAR(c.Evaluate(t0 + 0.125f), 0.5f * (v0 + v1), 1e-4)
                << count << " keys, key " << i;
            EXPECT_NEAR(c.Evaluate(std::nextafter(t0, 1e9f)), v0, 1e-3)
                << count << " keys, key " << i;
        }
    }
}

TEST(AnimationCurve, HoldsTheEndValuesOutsideTheKeys) {
    const AnimationCurve c = AnimationCurve::Linear(1.0f, 3.0f, 2.0f, 5.0f);
    EXPECT_EQ(c.Evaluate(-10.0f), 3.0f);
    EXPECT_EQ(c.Evaluate(0.999f), 3.0f);
    EXPECT_EQ(c.Evaluate(2.0001f), 5.0f);
    EXPECT_EQ(c.Evaluate(1e9f), 5.0f);
    // NaN compares false with everything, so it needs a defined result: the first key's value. A
    // curve without keys gives 0.
    EXPECT_EQ(c.Evaluate(std::nanf("")), 3.0f);
    EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
    EXPECT_EQ(AnimationCurve::Constant(7.0f).Evaluate(-3.0f), 7.0f);
}

// One point on a ready-made curve. EaseInOutScaled runs from 10 at time 2 to 20 at time 4; at 2.5,
// s is 0.25, the smoothstep gives 0.15625, and the result is 10 + 10 * 0.15625 = 11.5625.
struct ShapeCase {
    // Becomes part of the test's name, so it must be unique and free of spaces.
    const char* name;
    AnimationCurve curve;
    float t;
    float expected;
};

class CurveShapes : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(CurveShapes, ValueBetweenKeys) {
    EXPECT_NEAR(GetParam().curve.Evaluate(GetParam().t), GetParam().expected, 1e-5);
}

// Ease-in-out with flat ends is the smoothstep 3s^2 - 2s^3.
INSTANTIATE_TEST_SUITE_P(
    Shapes, CurveShapes,
    ::testing::Values(
        ShapeCase{"LinearMiddle", AnimationCurve::Linear(0, 0, 2, 10), 0.5f, 2.5f},
        ShapeCase{"LinearDown", AnimationCurve::Linear(0, 1, 1, 0), 0.75f, 0.25f},
        ShapeCase{"EaseInOutMiddle", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.5f, 0.5f},
        ShapeCase{"EaseInOutQuarter", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},
        ShapeCase{"EaseInOutScaled", AnimationCurve::EaseInOut(2, 10, 4, 20), 2.5f, 11.5625f},
        ShapeCase{"EaseInStartsSlow", AnimationCurve::EaseIn(0, 0, 1, 1), 0.5f, 0.25f},
        ShapeCase{"EaseOutStartsFast", AnimationCurve::EaseOut(0, 0, 1, 1), 0.5f, 0.75f}),
    [](const ::testing::TestParamInfo<ShapeCase>& info) { return std::string(info.param.name); });

TEST(AnimationCurve, ClampedEvaluationStaysInUnitRange) {
    // The last argument is the overshoot: the curve reaches 1 + 0.2 on its way to the end value 1.
    const AnimationCurve overshoot = AnimationCurve::EaseOutBack(0, 0, 1, 1, 0.2f);
    EXPECT_NEAR(overshoot.Evaluate(0.7f), 1.2f, 1e-5);
    EXPECT_EQ(overshoot.EvaluateClamped(0.7f), 1.0f);
    const AnimationCurve below = AnimationCurve::Linear(0, -1, 1, 2);
    EXPECT_EQ(below.EvaluateClamped(0.0f), 0.0f);
    EXPECT_NEAR(below.EvaluateClamped(0.5f), 0.5f, 1e-6);
    EXPECT_EQ(below.EvaluateClamped(1.0f), 1.0f);
}

TEST(AnimationCurve, AStepTangentHoldsTheEarlierValue) {
    const float step = Keyframe::kStep;
    // The jump falls exactly on the later key: 0.99 still gives 0, and 1.0 already gives 1.
    const AnimationCurve c({{0, 0, step, step}, {1, 1, step, step}, {2, 0, step, step}});
    EXPECT_EQ(c.Evaluate(0.99f), 0.0f);
    EXPECT_EQ(c.Evaluate(1.0f), 1.0f);
    EXPECT_EQ(c.Evaluate(1.99f), 1.0f);
    EXPECT_EQ(c.Evaluate(2.0f), 0.0f);
}

TEST(AnimationCurve, KeysAreKeptInTimeOrderAndAKeyAtTheSameTimeReplaces) {
    // The keys arrive in reverse order and must be sorted. The second key at time 2 replaces the
    // value 20 with 5, which leaves three keys, not four.
    AnimationCurve c({{2, 20}, {0, 0}});
    c.AddKey({1, 10});
    c.AddKey({2, 5});
    ASSERT_EQ(c.keys().size(), 3u);
    EXPECT_EQ(c.keys()[0].time, 0.0f);
    EXPECT_EQ(c.keys()[1].time, 1.0f);
    EXPECT_EQ(c.Evaluate(2.0f), 5.0f);
    EXPECT_EQ(c.startTime(), 0.0f);
    EXPECT_EQ(c.endTime(), 2.0f);
}

TEST(AnimationCurve, BirdFlightRisesToOneAndArrivesWithoutGoingBack) {
    const AnimationCurve c = AnimationCurve::BirdFlight();
    EXPECT_EQ(c.EvaluateClamped(0.0f), 0.0f);
    EXPECT_EQ(c.EvaluateClamped(1.0f), 1.0f);
    float previous = 0.0f;
    for (int i = 1; i <= 100; ++i) {
        const float v = c.EvaluateClamped(static_cast<float>(i) / 100.0f);
        // The clamped value is what must not fall. The raw curve passes 1 before the end, as the
        // last check shows, and its return to 1 is hidden by the clamp.
        EXPECT_GE(v, previous - 1e-6f) << "at " << i;
        previous = v;
    }
    // Brisker than linear early on: the bird leaves its perch quickly.
    EXPECT_GT(c.Evaluate(0.25f), 0.25f);
    EXPECT_GT(c.Evaluate(0.85f), 1.0f);
}

}  // namespace
}  // namespace engine
