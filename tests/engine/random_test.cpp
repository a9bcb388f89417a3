// The seeded random source and the fixed-step clock.

#include <gtest/gtest.h>

#include <set>

#include "engine/frame_clock.h"
#include "engine/random.h"
#include "engine/time.h"

namespace engine {
namespace {

// Checks that the random source and the clocks are repeatable and exact. Two generators with one
// seed are compared step by step, and results are held to their bounds. The clock tests add up
// many small steps and compare the totals, since rounding faults show only when they accumulate.
TEST(Random, SameSeedSameSequenceAndEveryValueInRange) {
    Random a(42);
    Random b(42);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = a.Range(-3, 4);
        ASSERT_EQ(v, b.Range(-3, 4));
        ASSERT_GE(v, -3);
        ASSERT_LT(v, 4);
        seen.insert(v);
    }
    // The upper bound is left out, so -3 to 3 gives seven values. Reaching all of them shows that
    // both ends can occur.
    EXPECT_EQ(seen.size(), 7u);
    Random c(43);
    int same = 0;
    // A fresh generator is needed because a and b have already moved on through their sequences.
    Random d(42);
    for (int i = 0; i < 100; ++i) same += c.Range(0, 1000) == d.Range(0, 1000) ? 1 : 0;
    // Unrelated sequences agree about once in 1,000 draws, so up to four matches in 100 are put
    // down to chance.
    EXPECT_LT(same, 5);
}

TEST(Random, EmptyRangeGivesItsMinimumAndFloatsStayInside) {
    Random r(1);
    EXPECT_EQ(r.Range(5, 5), 5);
    EXPECT_EQ(r.Range(5, 2), 5);
    EXPECT_EQ(r.Range(0, 1), 0);
    for (int i = 0; i < 1000; ++i) {
        const float f = r.Range(-0.5f, 0.5f);
        ASSERT_GE(f, -0.5f);
        ASSERT_LE(f, 0.5f);
    }
}

TEST(FixedStepClock, FramesLandOnExactTimes) {
    FixedStepClock clock(60);
    std::int64_t total = 0;
    for (int frame = 1; frame <= 600; ++frame) {
        total += clock.NextDeltaMicros();
        if (frame % 30 == 0) {
            // A sixtieth of a second is not a whole number of microseconds. Rounding every step to
            // 16,667 would give 500,010 after 30 frames, so the steps must vary to total 500,000.
            ASSERT_EQ(total, frame / 30 * 500'000) << "frame " << frame;
        }
    }
}

TEST(Time, ScaleAndCapAffectGameTimeButNotRealTime) {
    Time t;
    t.SetTimeScale(0.5f);
    t.BeginFrame(20'000, false);
    EXPECT_EQ(t.deltaMicros(), 10'000);
    EXPECT_EQ(t.unscaledDeltaMicros(), 20'000);
    t.BeginFrame(5'000'000, false);  // a stall
    EXPECT_EQ(t.unscaledDeltaMicros(), t.maximumDeltaMicros());
    // The stall is cut for game time but counted in full here: 20,000 + 5,000,000.
    EXPECT_EQ(t.realMicros(), 5'020'000);
    // The flag marks a frame that foreground time leaves out, while real time still advances by
    // 1,000,000.
    t.BeginFrame(1'000'000, true);
    EXPECT_EQ(t.foregroundMicros(), 5'020'000);
    EXPECT_EQ(t.realMicros(), 6'020'000);
    // Negative scales are clamped to zero, so game time cannot run backwards.
    t.SetTimeScale(-2.0f);
    EXPECT_EQ(t.timeScale(), 0.0f);
    EXPECT_EQ(t.frameCount(), 3);
}

TEST(Time, ScaledTimeDoesNotDriftFromUnscaledTimesScale) {
    Time t;
    t.SetTimeScale(0.3f);
    FixedStepClock clock(60);
    for (int i = 0; i < 6000; ++i) t.BeginFrame(clock.NextDeltaMicros(), false);
    // 6,000 frames make 100 s. Dropping the fraction of each step, such as the 0.1 in 16,667 x 0.3
    // = 5,000.1, would soon exceed the tolerance. The expected value uses 0.3f because the float
    // differs from 0.3 by enough to matter here.
    EXPECT_NEAR(static_cast<double>(t.scaledMicros()), 100'000'000 * static_cast<double>(0.3f),
                1.0);
}

}  // namespace
}  // namespace engine
