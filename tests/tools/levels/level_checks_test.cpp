// The tool's own checks of a level, one broken rule at a time.

#include <gtest/gtest.h>

#include "levels/core/level_checks.h"

namespace levels {
namespace {

// Each case carries a level, the exact text it must draw, and a name that becomes the suffix of
// its test.
struct BrokenLevel {
    const char* name;
    LevelRecord level;
    const char* complaint;
};

class LevelChecks : public ::testing::TestWithParam<BrokenLevel> {};

// One broken rule must give exactly one message. ASSERT_EQ stops the test before problems[0] could
// index an empty list.
TEST_P(LevelChecks, NamesTheBrokenRule) {
    const BrokenLevel& c = GetParam();
    const std::vector<std::string> problems = CheckLevelShape(c.level);
    ASSERT_EQ(problems.size(), 1u) << (problems.empty() ? "no complaint" : problems.back());
    EXPECT_EQ(problems[0], c.complaint);
}

using Rows = std::vector<std::vector<int>>;

// Boughs 0 and 1 hold four birds each of codes 0 and 1 and the other eleven stay empty, so only
// the bough count breaks a rule.
Rows ThirteenBoughs() {
    Rows rows(13);
    rows[0] = {0, 1, 0, 1};
    rows[1] = {1, 0, 1, 0};
    return rows;
}

// Each level keeps the other rules so that a single message comes back: in ColourNotInFours code 0
// appears 2 + 1 = 3 times, but code 1 still appears 1 + 3 = 4 times.
INSTANTIATE_TEST_SUITE_P(
    Rules, LevelChecks,
    ::testing::Values(
        BrokenLevel{"FiveBirdsOnABough",
                    {7, Rows{{0, 1, 0, 1, 1}, {1, 0, 0}, {}}},
                    "level 7: bough 0 holds more than 4 birds"},
        BrokenLevel{"CodeWithoutTemplate",
                    {7, Rows{{12, 0, 12, 0}, {0, 12, 0, 12}, {}}},
                    "level 7: bird code 12 has no bird template"},
        BrokenLevel{"ColourNotInFours",
                    {7, Rows{{0, 1, 0}, {1, 0, 1, 1}, {}}},
                    "level 7: 3 birds of code 0 (not a multiple of 4)"},
        BrokenLevel{"CompleteAtTheStart",
                    {7, Rows{{1, 1, 1, 1}, {0, 0}, {0, 0}}},
                    "level 7: a bough is complete at the start"},
        BrokenLevel{"ThirteenBoughs", {7, ThirteenBoughs()}, "level 7: 13 boughs (1 to 12 fit)"},
        BrokenLevel{"NoBirds", {7, Rows{{}, {}}}, "level 7: no birds"}),
    [](const auto& info) { return std::string(info.param.name); });

// Positions count from 1, so the second record is named by position 2. Both boards are alike, yet
// only the numbering draws a complaint here.
TEST(DocumentChecks, WantsNumbersFromOneWithoutGaps) {
    const std::vector<LevelRecord> levels = {{1, {{0, 1, 0, 1}, {1, 0, 1, 0}, {}}},
                                             {3, {{0, 1, 0, 1}, {1, 0, 1, 0}, {}}}};
    EXPECT_EQ(CheckDocument(levels), std::vector<std::string>{"level at position 2 is numbered 3"});
}

}  // namespace
}  // namespace levels
