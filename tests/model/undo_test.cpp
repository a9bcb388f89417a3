/*
 * Plays moves on a loaded board, takes them back with UndoMove, and checks the map, the step
 * history, the numBoughToWin counter and what the view was told. A completed bough leaves two
 * history entries, its move and a later marker, and one undo has to remove both even when other
 * entries lie between them. A plain undo reports a flight back, whereas the undo of a completion
 * reports four returned birds. The tests lower numBoughToWin by hand after CompleteIfFull and
 * expect the undo to raise it by one per completion.
 */
#include <gtest/gtest.h>

#include "board_fixture.h"

namespace model::testing {
namespace {

TEST_F(BoardTest, UndoOfAMoveFliesItsBirdsBackAndRestoresTheMap) {
    Load({{3, 1, 1}, {1}, {2}});
    // This is the whole map as text, so a change to a bough outside the move would show up too.
    const std::string before = LevelRefs::ToString();
    ASSERT_EQ(Play(0, 1), 2);
    // From here on the snapshots describe the board after the move, so an undo that took them for
    // the state before it would fail.
    B(0).GetTopBird();  // snapshots moved on after the move, as in play
    B(1).GetTopBird();
    level.UndoMove();
    EXPECT_EQ(LevelRefs::ToString(), before);
    EXPECT_TRUE(level.Steps().empty());
    EXPECT_EQ(view.clips, (std::vector<std::string>{"fly 2 bird"}));
    // Bough 1's top bird sits on perch 2 and bough 0 fills from perch 1.
    EXPECT_EQ(view.flightsBack, (std::vector<FlightBack>{{1, 0, 2, 2, 0}}));
    EXPECT_TRUE(view.returnedBirds.empty());
    EXPECT_EQ(view.changes, (std::vector<std::string>{"release", "back"}))
        << "the selection goes before the board changes under it";
}

// After the three moves bough 0 holds 1, 1, 1 and bough 3 holds the 3. The 1s have to leave bough
// 0 before the 3 can return to its first perch, so the steps must be undone last first.
TEST_F(BoardTest, UndoRepeatsDownToTheFirstMoveAndThenDoesNothing) {
    Load({{3, 1, 1}, {1}, {2}, {}});
    const std::string start = LevelRefs::ToString();
    Play(0, 1);
    Play(0, 3);
    Play(1, 0);
    for (int i = 0; i < 3; ++i) level.UndoMove();
    EXPECT_EQ(LevelRefs::ToString(), start);
    EXPECT_TRUE(level.Steps().empty());
    level.UndoMove();
    EXPECT_EQ(LevelRefs::ToString(), start);
    // The fourth call found an empty history and started no flight.
    EXPECT_EQ(view.flightsBack.size(), 3u);
}

// A move of n birds from S (bough 0) completes D (bough 1), holding 4 - n
// birds of code 4 before it.
struct CompletionUndoCase {
    const char* name;
    Codes src, des;
    int n;
    // The boughs belong to the fixture, which does not exist yet when the cases are built, so the
    // table holds null here and receivers names the boughs by index.
    std::vector<BirdReturn> birds;  // bough pointers filled in by the test
    std::vector<int> receivers;     // boughID of each returned bird
};

void PrintTo(const CompletionUndoCase& c, std::ostream* os) {
    *os << c.name;
}

class CompletionUndoTest : public BoardTest,
                           public ::testing::WithParamInterface<CompletionUndoCase> {};

// Play adds the move and CompleteIfFull adds the marker, so a single UndoMove has two entries to
// remove.
TEST_P(CompletionUndoTest, BringsTheFourBirdsBackAndTakesBothEntries) {
    const CompletionUndoCase& c = GetParam();
    Load({c.src, c.des, {9}});
    level.numBoughToWin = 2;
    const std::string before = LevelRefs::ToString();
    ASSERT_EQ(Play(0, 1), c.n);
    ASSERT_TRUE(CompleteIfFull(1));
    level.numBoughToWin = 1;  // the bough was counted as done
    ASSERT_EQ(level.Steps().size(), 2u);

    level.UndoMove();

    EXPECT_EQ(LevelRefs::ToString(), before);
    EXPECT_TRUE(level.Steps().empty());
    EXPECT_EQ(level.numBoughToWin, 2);
    // The three cases share this clip, whether the move carried 1, 3 or 4 birds.
    EXPECT_EQ(view.clips, (std::vector<std::string>{"fly 3 bird"}));
    ASSERT_EQ(view.returnedBirds.size(), 4u);
    // The order counts: the n birds that the move carried come first, then the 4 - n that were on
    // the bough before it.
    for (std::size_t i = 0; i < 4; ++i) {
        BirdReturn expected = c.birds[i];
        expected.bough = &B(c.receivers[i]);
        EXPECT_EQ(view.returnedBirds[i], expected) << "bird " << i + 1;
    }
    EXPECT_TRUE(view.flightsBack.empty());
}

// The flag in a BirdReturn is true on the last bird that its bough receives. In
// ThreeBirdsCompletedOne that is bird 3 on perch 2 of S and bird 4 on perch 0 of D; in
// FourBirdsOntoEmpty it is bird 4 alone.
INSTANTIATE_TEST_SUITE_P(Cases, CompletionUndoTest,
                         ::testing::Values(
                             // The first bird taken goes back to S, marked; the next three to D.
                             CompletionUndoCase{"OneBirdCompletedThree",
                                                {2, 4},
                                                {4, 4, 4},
                                                1,
                                                {{1, nullptr, 1, true},
                                                 {2, nullptr, 0, false},
                                                 {3, nullptr, 1, false},
                                                 {4, nullptr, 2, true}},
                                                {0, 1, 1, 1}},
                             CompletionUndoCase{"ThreeBirdsCompletedOne",
                                                {4, 4, 4},
                                                {4},
                                                3,
                                                {{1, nullptr, 0, false},
                                                 {2, nullptr, 1, false},
                                                 {3, nullptr, 2, true},
                                                 {4, nullptr, 0, true}},
                                                {0, 0, 0, 1}},
                             // Onto an empty bough: all four return to S, D stays empty.
                             CompletionUndoCase{"FourBirdsOntoEmpty",
                                                {4, 4, 4, 4},
                                                {},
                                                4,
                                                {{1, nullptr, 0, false},
                                                 {2, nullptr, 1, false},
                                                 {3, nullptr, 2, false},
                                                 {4, nullptr, 3, true}},
                                                {0, 0, 0, 0}}),
                         [](const auto& info) { return info.param.name; });

TEST_F(BoardTest, UndoOfACompletionSkipsAMoveRecordedBeforeItsMarker) {
    // 0 -> 1 completes bough 1, but 2 -> 3 is recorded before the marker
    // arrives: the undo takes back 0 -> 1 and its marker, and nothing else.
    Load({{5, 4}, {4, 4, 4}, {7, 6}, {6}});
    level.numBoughToWin = 1;
    Play(0, 1);
    Play(2, 3);
    ASSERT_TRUE(CompleteIfFull(1));
    level.numBoughToWin = 0;
    // The history is now 0 -> 1, 2 -> 3, marker for bough 1. The marker has to be matched by its
    // bough, since the entry just before it belongs to another move.
    ASSERT_EQ(level.Steps().size(), 3u);

    level.UndoMove();

    EXPECT_EQ(Row(0), (Codes{5, 4, -1, -1}));
    EXPECT_EQ(Row(1), (Codes{4, 4, 4, -1}));
    EXPECT_EQ(Row(2), (Codes{7, -1, -1, -1})) << "2 -> 3 stays played";
    EXPECT_EQ(Row(3), (Codes{6, 6, -1, -1}));
    ASSERT_EQ(level.Steps().size(), 1u);
    EXPECT_EQ(level.Steps()[0], MoveStep(&B(2), &B(3), 1));
    EXPECT_EQ(level.numBoughToWin, 1);
    ASSERT_EQ(view.returnedBirds.size(), 4u);
    // One of the four birds had been moved, so the first returns to bough 0 and the last to bough
    // 1.
    EXPECT_EQ(view.returnedBirds[0].bough, &B(0));
    EXPECT_EQ(view.returnedBirds[3].bough, &B(1));

    level.UndoMove();  // and the next undo takes back 2 -> 3
    EXPECT_EQ(Row(2), (Codes{7, 6, -1, -1}));
    EXPECT_EQ(Row(3), (Codes{6, -1, -1, -1}));
    EXPECT_TRUE(level.Steps().empty());
}

TEST_F(BoardTest, MarkersArrivingOutOfOrderEachUndoTheirOwnMove) {
    // 0 -> 1 (three birds) and 2 -> 3 (one bird) both complete; the shorter
    // launch marks first, so the history ends [.., marker 3, marker 1].
    Load({{8, 8, 8}, {8}, {6}, {6, 6, 6}});
    level.numBoughToWin = 2;
    Play(0, 1);
    Play(2, 3);
    ASSERT_TRUE(CompleteIfFull(3));
    ASSERT_TRUE(CompleteIfFull(1));
    level.numBoughToWin = 0;

    // The last entry is the marker for bough 1, so 0 -> 1 is undone first although 2 -> 3 was
    // played after it.
    level.UndoMove();
    EXPECT_EQ(Row(0), (Codes{8, 8, 8, -1}));
    EXPECT_EQ(Row(1), (Codes{8, -1, -1, -1}));
    EXPECT_EQ(Row(3), (Codes{-1, -1, -1, -1})) << "the other completion stays";
    // What remains is 2 -> 3 and the marker for bough 3, which now form a pair.
    level.UndoMove();
    EXPECT_EQ(Row(2), (Codes{6, -1, -1, -1}));
    EXPECT_EQ(Row(3), (Codes{6, 6, 6, -1}));
    EXPECT_TRUE(level.Steps().empty());
    EXPECT_EQ(level.numBoughToWin, 2);
}

// A marker needs its move to tell where the birds go back to. Without one the undo changes neither
// the history nor the counter, which would otherwise rise from 3 to 4.
TEST_F(BoardTest, AMarkerWithNoMoveBeforeItIsLeftAlone) {
    Load({{1}});
    level.AddStep(MoveStep::CompletionMarker(4, &B(0)));
    level.numBoughToWin = 3;
    level.UndoMove();
    EXPECT_EQ(level.Steps().size(), 1u);
    EXPECT_EQ(level.numBoughToWin, 3);
    EXPECT_EQ(Row(0), (Codes{1, -1, -1, -1}));
}

struct UndoTutorCase {
    const char* name;
    int level;
    bool doneTutor;
    bool withMove;
    // The number of times the view must be told that the undo tutorial has ended.
    int finished;
};

void PrintTo(const UndoTutorCase& c, std::ostream* os) {
    *os << c.name;
}

class UndoTutorTest : public BoardTest, public ::testing::WithParamInterface<UndoTutorCase> {};

TEST_P(UndoTutorTest, FirstUndoOnLevelThreeEndsTheTutorial) {
    Load({{1, 1}, {1}});
    level.currentLevel = GetParam().level;
    view.doneTutor = GetParam().doneTutor;
    if (GetParam().withMove) Play(0, 1);
    // The tutorial ends through the call itself and not through a move being taken back, as
    // EmptyHistory still expects 1.
    level.UndoMove();
    EXPECT_EQ(view.finishedUndoTutors, GetParam().finished);
    EXPECT_TRUE(level.Steps().empty());
}

// The last two cases keep the move and change one condition each, the done flag or the level;
// either is enough to prevent the call.
INSTANTIATE_TEST_SUITE_P(Cases, UndoTutorTest,
                         ::testing::Values(UndoTutorCase{"AfterAMove", 3, false, true, 1},
                                           UndoTutorCase{"EmptyHistory", 3, false, false, 1},
                                           UndoTutorCase{"AlreadyDone", 3, true, true, 0},
                                           UndoTutorCase{"OtherLevel", 4, false, true, 0}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace model::testing
