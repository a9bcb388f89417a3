/*
 * Checks which moves between boughs are allowed, how many birds a move carries and when a move
 * merely undoes the last one. The duplicate checks depend on the bough snapshots and on a
 * remembered step: the level's history for the board, LevelRefs::stepClone for the search. Tests
 * therefore load a board, refresh the snapshots and record a step before they ask. The last test
 * covers the kinds of MoveStep.
 */
#include <gtest/gtest.h>

#include "board_fixture.h"
#include "model/move_rule.h"

namespace model::testing {
namespace {

struct RuleCase {
    const char* name;
    Codes src, des;
    bool allowed;
    int birds;  // carried when allowed
};

void PrintTo(const RuleCase& c, std::ostream* os) {
    *os << c.name;
}

class MoveRuleTest : public BoardTest, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(MoveRuleTest, AllowsOntoEmptyOrTheSameCodeAndCarriesWhatFits) {
    const RuleCase& c = GetParam();
    Load({c.src, c.des});
    // Stale snapshots: the rule refreshes them itself.
    B(0).numBirdInTop = 4;
    // 42 matches no code in the table, so relying on it would refuse the allowed moves onto a
    // bough that already holds birds.
    B(1).topBirdType = 42;
    EXPECT_EQ(IsMoveAllowed(B(0), B(1)), c.allowed);
    if (c.allowed) {
        // Asked after IsMoveAllowed, which has refreshed both snapshots by then.
        EXPECT_EQ(BirdsToMove(B(0), B(1)), c.birds);
        EXPECT_EQ(level.CheckNumBirdToTransfer(B(0), B(1)), c.birds);
    }
}

// The count is the smaller of the top run and the free perches: a run of three onto {3, 2, 2}
// carries 1, onto an empty bough 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, MoveRuleTest,
    ::testing::Values(RuleCase{"RunOfThreeOntoOneFreePerch", {2, 2, 2}, {3, 2, 2}, true, 1},
                      RuleCase{"RunOfThreeOntoEmpty", {1, 2, 2, 2}, {}, true, 3},
                      RuleCase{"FullRunOntoEmpty", {4, 4, 4, 4}, {}, true, 4},
                      RuleCase{"OnlyTheTopRunMoves", {2, 2, 1}, {1}, true, 1},
                      RuleCase{"OntoAFullBough", {1}, {0, 1, 1, 1}, false, 0},
                      RuleCase{"OntoAnotherCode", {1}, {2}, false, 0},
                      RuleCase{"FromAnEmptyBough", {}, {}, false, 0}),
    [](const auto& info) { return info.param.name; });

TEST_F(BoardTest, ABoughCannotMoveOntoItself) {
    Load({{1, 1}});
    // The code matches and two perches are free, so only the bough being its own destination rules
    // this out.
    EXPECT_FALSE(IsMoveAllowed(B(0), B(0)));
}

TEST_F(BoardTest, BirdsToMoveResetsAStaleEmptyDestination) {
    Load({{3, 3}, {}});
    B(0).GetTopBird();
    // Taken at face value, one empty slot would limit the move to 1 bird instead of 2.
    B(1).numEmptySlot = 1;
    B(1).endIndex = 2;
    EXPECT_EQ(BirdsToMove(B(0), B(1)), 2);
    EXPECT_EQ(B(1).endIndex, -1);
    EXPECT_EQ(B(1).numEmptySlot, 4);
}

TEST_F(BoardTest, FlySoundNamesTheNumberOfBirds) {
    EXPECT_EQ(FlyBirdSound(3), "fly 3 bird");
    EXPECT_EQ(FlyBirdSound(0), "fly 0 bird");
}

// Last move A -> B of 2 birds; B's top run is now 3 long.
struct DuplicateCase {
    const char* name;
    Codes a;  // after the move
    bool duplicate;
};

void PrintTo(const DuplicateCase& c, std::ostream* os) {
    *os << c.name;
}

class DuplicateTest : public BoardTest, public ::testing::WithParamInterface<DuplicateCase> {};

TEST_P(DuplicateTest, OnlyTheExactReverseOfTheLastMoveIsADuplicate) {
    // The board is loaded as it stands after the move, so the step below only has to be recorded.
    Load({GetParam().a, {5, 1, 1, 1}});
    level.AddStep(MoveStep(&B(0), &B(1), 2));
    B(0).GetTopBird();
    B(1).GetTopBird();
    EXPECT_EQ(level.CheckDuplicateMove(B(1), B(0)), GetParam().duplicate);
    EXPECT_FALSE(level.CheckDuplicateMove(B(0), B(1))) << "the same direction is not a reverse";
}

// The reverse move carries the smaller of B's run of 3 and A's free perches, and must equal the 2
// birds of the last move. {1, 1} leaves two perches and matches, {1, 2, 1} carries 1, and the
// empty bough takes all 3.
INSTANTIATE_TEST_SUITE_P(Cases, DuplicateTest,
                         ::testing::Values(DuplicateCase{"TwoFreePerchesCarryTwo", {1, 1}, true},
                                           DuplicateCase{
                                               "OneFreePerchCarriesOne", {1, 2, 1}, false},
                                           DuplicateCase{"EmptySourceCarriesThree", {}, false}),
                         [](const auto& info) { return info.param.name; });

TEST_F(BoardTest, NoMoveIsADuplicateAfterAMarkerOrWithNoHistory) {
    Load({{1, 1}, {5, 1, 1, 1}});
    B(0).GetTopBird();
    B(1).GetTopBird();
    EXPECT_FALSE(level.CheckDuplicateMove(B(1), B(0)));
    level.AddStep(MoveStep(&B(0), &B(1), 2));
    // The same reverse move would count as a duplicate without this marker, which is now the last
    // step.
    level.AddStep(MoveStep::CompletionMarker(7, nullptr));
    EXPECT_FALSE(level.CheckDuplicateMove(B(1), B(0)));
}

TEST_F(BoardTest, TheCloneDuplicateTestUsesTheLastSearchMoveAndCloneSnapshots) {
    Load({{1, 1}, {5, 1, 1, 1}});
    LevelRefs::cloneMap = LevelRefs::map;
    B(0).GetTopBirdClone();
    B(1).GetTopBirdClone();
    EXPECT_FALSE(level.CheckDuplicateMoveClone(B(1), B(0))) << "no search move yet";
    // This history entry matches the reverse move exactly, yet the next check must still be false:
    // the clone test goes by stepClone alone.
    level.AddStep(MoveStep(&B(0), &B(1), 2));
    LevelRefs::stepClone = MoveStep(&B(0), &B(1), 1);
    EXPECT_FALSE(level.CheckDuplicateMoveClone(B(1), B(0))) << "carries 2, the search move 1";
    LevelRefs::stepClone = MoveStep(&B(0), &B(1), 2);
    EXPECT_TRUE(level.CheckDuplicateMoveClone(B(1), B(0)));
    EXPECT_EQ(level.CheckNumBirdToTransferClone(B(1), B(0)), 2);
}

TEST(MoveStepTest, KindsFollowFromTheBoughsAndTheCount) {
    BoughCore a(0), b(1);
    const MoveStep move(&a, &b, 2);
    const MoveStep candidate(&a, &b);
    const MoveStep marker = MoveStep::CompletionMarker(3, &b);
    EXPECT_TRUE(move.IsMove());
    EXPECT_FALSE(move.IsCandidate());
    EXPECT_TRUE(candidate.IsCandidate());
    EXPECT_EQ(candidate.NumBirdToTransfer(), 0);
    EXPECT_TRUE(marker.IsCompletionMarker());
    EXPECT_FALSE(marker.IsMove());
    EXPECT_EQ(marker.SrcBough(), nullptr);
    // The marker was given &b, but neither accessor returns it, so code that reads the boughs of a
    // step must rule out markers first.
    EXPECT_EQ(marker.DesBough(), nullptr);
    EXPECT_EQ(marker.NumBirdToTransfer(), 3);
}

}  // namespace
}  // namespace model::testing
