/*
 * Checks AutoMove, the hint that plays a move for the player. It scans the board, passes over a
 * move that would just reverse the last recorded step, releases the current selection and asks the
 * view to start the transfer. The hint neither changes the board nor records a step, so the tests
 * read its choice from RecordingView. On level three it may also send the tutorial hand to the
 * undo button.
 */
#include <gtest/gtest.h>

#include "board_fixture.h"

namespace model::testing {
namespace {

struct HintCase {
    const char* name;
    Rows rows;
    std::vector<StartedTransfer> transfers;
    int birds;  // carried by the started move
};

void PrintTo(const HintCase& c, std::ostream* os) {
    *os << c.name;
}

class HintTest : public BoardTest, public ::testing::WithParamInterface<HintCase> {};

TEST_P(HintTest, StartsTheFirstMoveOfTheScan) {
    Load(GetParam().rows);
    level.AutoMove();
    // This has to be fatal, because front() below needs at least one transfer.
    ASSERT_EQ(view.transfers, GetParam().transfers);
    const StartedTransfer& t = view.transfers.front();
    // StartTransfer counts with the snapshots the scan left behind.
    EXPECT_EQ(BirdsToMove(B(t.src), B(t.des)), GetParam().birds);
    EXPECT_TRUE(level.Steps().empty()) << "StartTransfer records the move, not the hint";
    // The selection was measured on the board before the hint's move.
    EXPECT_EQ(view.changes, (std::vector<std::string>{"release", "transfer"}));
}

// The count is the smaller of the source's run and the target's free perches. In the first case
// bough 1 has a run of 2 and bough 0 has 2 free perches, so 2 birds move; an empty target has 4
// free and takes even a full run.
INSTANTIATE_TEST_SUITE_P(
    Boards, HintTest,
    ::testing::Values(
        HintCase{"TwoBirdsOntoTheOpenBough", {{0, 1}, {2, 1, 1}, {5}, {6}}, {{1, 0}}, 2},
        HintCase{"ThreeFitOntoOneBird", {{2, 1, 1, 1}, {1}, {5}, {6}}, {{0, 1}}, 3},
        HintCase{"EmptyBoughTakesTheFirstRun", {{1, 3, 3, 3}, {2}, {}, {4, 5, 5}}, {{0, 2}}, 3},
        HintCase{"AllFourOfAFullRun", {{4, 4, 4, 4}, {5}, {}, {3}}, {{0, 2}}, 4}),
    [](const auto& info) { return info.param.name; });

TEST_F(BoardTest, HintSkipsTheReverseOfTheLastMove) {
    // 0 -> 1 carried 2; (0, 1) proposes exactly its reverse.
    Load({{2, 1}, {3, 1, 1, 1}, {}, {4}});
    // Bough 1 has a run of 3 and bough 0 has 2 free perches, so 1 -> 0 would carry 2 birds, the
    // same number as the recorded step.
    level.AddStep(MoveStep(&B(0), &B(1), 2));
    level.AutoMove();
    EXPECT_EQ(view.transfers, (std::vector<StartedTransfer>{{0, 2}})) << "the empty-bough move";

    // The view keeps its records across Load, so the first half's transfer has to be dropped.
    view.transfers.clear();
    Load({{2, 1}, {3, 1, 1, 1}, {5, 5}, {4}});
    // Load clears the history and rebuilds the boughs, so the step is added again with the new
    // pointers.
    level.AddStep(MoveStep(&B(0), &B(1), 2));
    level.AutoMove();
    EXPECT_TRUE(view.transfers.empty()) << "nothing else to play";
}

TEST_F(BoardTest, HintBeforeTheFirstMoveTreatsNoCandidateAsADuplicate) {
    Load({{2, 1}, {3, 1, 1, 1}, {5, 5}, {4}});
    // Same board as in the second half above; with no recorded step to compare against, 1 -> 0 is
    // played.
    level.AutoMove();
    EXPECT_EQ(view.transfers, (std::vector<StartedTransfer>{{1, 0}}));
}

TEST_F(BoardTest, HintWithNoMoveStartsNothing) {
    // All four boughs in play are full, so there is no free perch to move to.
    Load({{0, 1, 2, 3}, {1, 2, 3, 0}, {2, 3, 0, 1}, {3, 0, 1, 2}});
    level.AutoMove();
    EXPECT_TRUE(view.transfers.empty());
    EXPECT_TRUE(view.clips.empty());
    EXPECT_TRUE(view.messages.empty());
}

struct TutorCase {
    const char* name;
    int level;
    bool doneTutor;
    bool handMoves;
};

void PrintTo(const TutorCase& c, std::ostream* os) {
    *os << c.name;
}

class HintTutorTest : public BoardTest, public ::testing::WithParamInterface<TutorCase> {};

TEST_P(HintTutorTest, LevelThreeSendsTheHandToUndoAndStillPlays) {
    Load({{0, 1}, {2, 1, 1}, {5}, {6}});
    // Load does not set currentLevel, so the tutorial condition is set by hand.
    level.currentLevel = GetParam().level;
    view.doneTutor = GetParam().doneTutor;
    level.AutoMove();
    const std::vector<BoosterButton> expected =
        GetParam().handMoves ? std::vector{BoosterButton::undo} : std::vector<BoosterButton>{};
    EXPECT_EQ(view.handMoves, expected);
    // The hand is an extra: the move starts whether or not it was sent.
    EXPECT_EQ(view.transfers.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, HintTutorTest,
                         ::testing::Values(TutorCase{"LevelThreeTutorOpen", 3, false, true},
                                           TutorCase{"LevelThreeTutorDone", 3, true, false},
                                           TutorCase{"LevelFour", 4, false, false}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace model::testing
