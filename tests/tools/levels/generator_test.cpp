// Seeded generation: fixed random algorithms, deals that keep the board's
// rules, and levels that are solvable, not plain, and the same every time.

#include <gtest/gtest.h>

#include <set>

#include "levels/core/generator.h"
#include "levels/core/level_checks.h"
#include "levels/core/rng.h"
#include "levels/core/schedule.h"

namespace levels {
namespace {

// Tests generation from the bottom up: the random sequence, the dealer that fills boards from it,
// the generator that returns rated levels, and the schedule that plans the deals for each level
// number. Fixed seeds make each run repeat the same cases, so a failure can be reproduced. The
// expectations are mostly rules that hold for any seed, not stored boards, apart from the
// reference numbers just below.
TEST(Rng, FollowsThePublishedSplitMix64Sequence) {
    // Reference outputs of splitmix64 seeded with 1234567.
    std::uint64_t state = 1234567;
    EXPECT_EQ(SplitMix64(state), 6457827717110365317ull);
    EXPECT_EQ(SplitMix64(state), 3203168211198807973ull);
    EXPECT_EQ(SplitMix64(state), 9817491932198370423ull);
}

TEST(Rng, BelowStaysInRangeAndReachesEveryValue) {
    Rng rng(3);
    std::set<std::uint32_t> seen;
    // With 2000 draws each of the seven values is expected about 286 times, so one that is missing
    // points to a fault and not to bad luck.
    for (int i = 0; i < 2000; ++i) {
        const std::uint32_t x = rng.Below(7);
        ASSERT_LT(x, 7u);
        seen.insert(x);
    }
    EXPECT_EQ(seen.size(), 7u);
}

TEST(Dealer, DealsFourBirdsOfEachColourAndNoCompleteBough) {
    Rng rng(17);
    for (int i = 0; i < 400; ++i) {
        // The remainders run through many shapes: i = 5 gives 7 colours on 9 boughs, stacked, and
        // i = 0 gives 2 colours on 4 boughs, scattered.
        const DealPlan plan{2 + i % 10, 4 + i % 9, i % 3 ? Layout::Stacked : Layout::Scattered};
        // Some combinations cannot be dealt, such as i = 9 with 11 colours on 4 boughs; they are
        // passed over.
        if (plan.boughs <= plan.colours || plan.boughs > kMaxBoughs) continue;
        const auto rows = Deal(plan, rng);
        ASSERT_EQ(static_cast<int>(rows.size()), plan.boughs);
        ASSERT_TRUE(CheckLevelShape({1, rows}).empty()) << CheckLevelShape({1, rows})[0];
        std::set<int> codes;
        for (const auto& row : rows) codes.insert(row.begin(), row.end());
        ASSERT_EQ(static_cast<int>(codes.size()), plan.colours);
        // With fewer birds than boughs some bough has to stay empty, so the check applies only
        // when there are enough to go round.
        if (plan.layout == Layout::Scattered && plan.colours * kPerches >= plan.boughs) {
            for (const auto& row : rows)
                ASSERT_FALSE(row.empty()) << "scattered deals fill every bough";
        }
    }
}

TEST(Generator, SameSeedSameLevelsOtherSeedOtherLevels) {
    const auto a = Generator(7).GenerateCollection(16);
    const auto b = Generator(7).GenerateCollection(16);
    const auto c = Generator(8).GenerateCollection(16);
    int differing = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        ASSERT_EQ(a[i].record, b[i].record) << "level " << i + 1;
        // Levels a and c come from neighbouring seeds; at least ten of the 16 must differ.
        if (a[i].record != c[i].record) ++differing;
    }
    EXPECT_GT(differing, 9) << "the tutorials are the same, the rest should not be";
}

TEST(Generator, LevelsAreSolvableUniqueAndNotPlain) {
    const Generator generator(11);
    // Shared by all rounds: each accepted board's key is added at the end of the round, so later
    // calls must avoid the earlier boards.
    std::set<StateKey> taken;
    // Spread over the ramp, so every stage's shapes are dealt.
    for (int no : {6, 33, 99, 230, 480, 1000, 1450, 1990}) {
        const GeneratedLevel level = generator.Generate(no, taken);
        ASSERT_TRUE(CheckLevelShape(level.record).empty()) << "level " << no;
        ASSERT_TRUE(level.verdict.plain.Solved()) << "level " << no;
        EXPECT_FALSE(level.usesExtraBough);
        EXPECT_EQ(level.rating.minMoves, level.verdict.plain.minMoves);
        std::set<int> codes;
        for (const auto& row : level.record.map) codes.insert(row.begin(), row.end());
        // A floor of two moves per colour: a level with five colours must need at least ten.
        EXPECT_GE(level.verdict.plain.minMoves, 2 * static_cast<int>(codes.size()));
        EXPECT_TRUE(taken.insert(PackedBoard::FromRows(level.record.map).Key()).second);
    }
}

TEST(Generator, ATakenBoardIsNotDealtAgain) {
    const Generator generator(5);
    const GeneratedLevel first = generator.Generate(40, {});
    // Seed and level number are the same as in the first call, so only the set of taken keys can
    // make the result differ.
    const GeneratedLevel again =
        generator.Generate(40, {PackedBoard::FromRows(first.record.map).Key()});
    EXPECT_NE(PackedBoard::FromRows(first.record.map).Key(),
              PackedBoard::FromRows(again.record.map).Key());
}

TEST(Schedule, PeaksOnTheTenthAndBreathesAfter) {
    // The runs cover peaks from 10 to 1980. For the peak at 10, level 9 and level 11 must both lie
    // below it, and level 12 below level 13.
    for (int run = 1; run < 199; ++run) {
        const int peak = run * 10;
        EXPECT_GT(PlanFor(peak).quantile, PlanFor(peak - 1).quantile);
        EXPECT_LT(PlanFor(peak + 1).quantile, PlanFor(peak).quantile);
        EXPECT_LT(PlanFor(peak + 2).quantile, PlanFor(peak + 3).quantile);
    }
    EXPECT_LT(PlanFor(6).deals.back().colours, PlanFor(1999).deals.back().colours);
    for (int no = kFirstGeneratedLevel; no <= 2000; ++no) {
        for (const DealPlan& deal : PlanFor(no).deals) {
            ASSERT_LE(deal.boughs, kMaxBoughs);
            // There must be at least one more bough than colours, the same limit the dealer test
            // applies to its plans.
            ASSERT_LT(deal.colours, deal.boughs);
            ASSERT_LE(deal.colours, kBirdTemplates);
        }
    }
}

}  // namespace
}  // namespace levels
