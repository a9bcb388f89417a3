#include <gtest/gtest.h>

#include "board_fixture.h"

namespace model::testing {
namespace {

TEST_F(BoardTest, OnlyCandidateUndoneByItsReverseIsADeadEnd) {
    // 2 -> 1 carries one bird; afterwards only its reverse is left.
    Load({{2, 1, 0, 3}, {2, 0, 2}, {0, 2, 2, 2}, {2, 2, 2, 1}});
    // Bough 1 is the only one with a free perch and shows code 2. Of the full boughs only bough 2
    // also has a 2 on top, which leaves the single candidate 2 -> 1.
    const CollectResult collected = level.CollectMoves();
    ASSERT_EQ(collected.candidates.size(), 1u);
    EXPECT_EQ(collected.candidates[0], MoveStep(&B(2), &B(1)));
    EXPECT_FALSE(level.CheckMoveNext());
    // One free perch limits the move to one bird of bough 2's run of three.
    EXPECT_EQ(CloneRow(1), (Codes{2, 0, 2, 2}));
    EXPECT_EQ(CloneRow(2), (Codes{0, 2, 2, -1}));
    EXPECT_EQ(LevelRefs::stepClone, MoveStep(&B(2), &B(1), 1));
}

TEST_F(BoardTest, OnlyCandidateThatEmptiesABoughLeavesMoves) {
    Load({{1}, {1, 0, 2}, {2}});
    ASSERT_EQ(level.CollectMoves().candidates, (std::vector{MoveStep(&B(2), &B(1))}));
    // Bough 2 gives away its only bird and stands empty in the copy, where it can take a run from
    // another bough.
    EXPECT_TRUE(level.CheckMoveNext());
    EXPECT_EQ(CloneRow(2), (Codes{-1, -1, -1, -1}));
    // This counts on the copy as CheckMoveNext left it, so the order of the two calls matters.
    EXPECT_EQ(level.CheckMoveNextCount(), 2);
}

TEST_F(BoardTest, SecondCandidateIsAppliedOnTopOfTheFirst) {
    // After 0 -> 1 bough 1 is four birds of code 1 in the search copy (not
    // cleared) and nothing moves; after 2 -> 1 on top, only its reverse.
    Load({{1, 0, 1, 1}, {1, 1}, {0, 1, 1, 1}});
    ASSERT_EQ(level.CollectMoves().candidates,
              (std::vector{MoveStep(&B(0), &B(1)), MoveStep(&B(2), &B(1))}));
    // The copy is not restored between candidates. 0 -> 1 fills perches 2 and 3 of bough 1; 2 -> 1
    // still sees 2 free perches in the map snapshot, takes 2 birds and writes to the same perches.
    // The copy ends with 8 birds where the board has 10.
    EXPECT_FALSE(level.CheckMoveNext());
    EXPECT_EQ(CloneRow(0), (Codes{1, 0, -1, -1}));
    EXPECT_EQ(CloneRow(1), (Codes{1, 1, 1, 1}));
    EXPECT_EQ(CloneRow(2), (Codes{0, 1, -1, -1})) << "positions from the board-map snapshots";
    EXPECT_EQ(LevelRefs::stepClone, MoveStep(&B(2), &B(1), 2));
}

TEST_F(BoardTest, TwoCandidatesAnswerTrueWhenTheFirstLeavesTwoMoves) {
    // Candidates 1 -> 0 and 3 -> 2; after the first, bough 1 shows code 5 and
    // the search copy has 3 -> 1 and 2 -> 1 (count 2 >= k = 2).
    Load({{4, 3}, {5, 3, 3}, {7, 5}, {9, 9, 9, 5}});
    ASSERT_EQ(level.CollectMoves().candidates,
              (std::vector{MoveStep(&B(1), &B(0)), MoveStep(&B(3), &B(2))}));
    EXPECT_TRUE(level.CheckMoveNext());
    // stepClone holds the latest move played on the copy, so 3 -> 2 was never tried.
    EXPECT_EQ(LevelRefs::stepClone, MoveStep(&B(1), &B(0), 2)) << "stopped after the first";
}

TEST_F(BoardTest, ThreeCandidatesAnswerAtOnceWithoutASearchCopy) {
    // The three boughs with a single 7 pair up in three ways, while the full bough has a 2 on top
    // and takes no part.
    Load({{7}, {7}, {7}, {7, 1, 1, 2}});
    EXPECT_TRUE(level.CheckMoveNext());
    EXPECT_FALSE(LevelRefs::cloneMap.has_value());
}

TEST_F(BoardTest, AnEmptyBoughBesideBirdsIsAlwaysAMove) {
    Load({{0, 1, 2, 3}, {1, 2, 3, 0}, {}});
    EXPECT_TRUE(level.CheckMoveNext());
    EXPECT_FALSE(LevelRefs::cloneMap.has_value());
}

TEST_F(BoardTest, EachLookaheadStartsFromAFreshCopyOfTheBoardMap) {
    Load({{1}, {1, 0, 2}, {2}});
    // Five rows of 9s differ from the board's four in both size and content, so any leftover would
    // be noticed.
    LevelRefs::cloneMap = LevelRefs::Board(5, LevelRefs::Row{9, 9, 9, 9});
    level.CheckMoveNext();
    ASSERT_EQ(LevelRefs::cloneMap->size(), LevelRefs::map.size());
    EXPECT_EQ(CloneRow(0), (Codes{1, -1, -1, -1}));
    EXPECT_EQ(CloneRow(3), (Codes{-1, -1, -1, -1}));
}

// Boards of full boughs: no pair gives a candidate and no bough is empty.
Rows FullBoughs(int count) {
    Rows rows;
    // The first three codes of a row are consecutive modulo 5 and so always differ, which keeps a
    // row from being four of a kind. For i = 6 the row is {1, 2, 3, 6}.
    for (int i = 0; i < count; ++i) rows.push_back({i % 5, (i + 1) % 5, (i + 2) % 5, i % 7});
    return rows;
}

struct DeadEndCase {
    const char* name;
    int numBough;
    bool isAddBough;
    bool handOnAddBough;
    bool handOnReload;
    std::vector<HandPlacement> hands;
};

void PrintTo(const DeadEndCase& c, std::ostream* os) {
    *os << c.name;
}

class DeadEndReactionTest : public BoardTest, public ::testing::WithParamInterface<DeadEndCase> {};

TEST_P(DeadEndReactionTest, TellsThePlayerAndPointsAtTheBoosterThatHelps) {
    const DeadEndCase& c = GetParam();
    Load(FullBoughs(c.numBough));
    level.isAddBough = c.isAddBough;
    if (c.handOnAddBough) view.handOn.insert(BoosterButton::addBough);
    if (c.handOnReload) view.handOn.insert(BoosterButton::reload);
    level.CheckNextMoveAvaiable();
    EXPECT_EQ(view.hintInteractable, (std::vector{false}));
    EXPECT_EQ(view.messages, (std::vector<std::string>{"No More Move!"}));
    EXPECT_EQ(view.placedHands, c.hands);
}

constexpr HandPlacement kAddBoughHand{BoosterButton::addBough, 0.75f, true, -40.0f};
constexpr HandPlacement kReloadHand{BoosterButton::reload, -0.75f, false, 0.0f};

INSTANTIATE_TEST_SUITE_P(
    Cases, DeadEndReactionTest,
    ::testing::Values(
        DeadEndCase{"ExtraBoughStillAvailable", 4, false, false, false, {kAddBoughHand}},
        DeadEndCase{"ElevenBoughsStillGetTheHand", 11, false, false, false, {kAddBoughHand}},
        DeadEndCase{"TwelveBoughsGetNoHand", 12, false, false, false, {}},
        DeadEndCase{"HandAlreadyOnTheExtraBoughButton", 4, false, true, false, {}},
        DeadEndCase{"NotTheReloadButtonBeforeTheExtraBough", 6, false, true, false, {}},
        DeadEndCase{"ExtraBoughUsedPointsAtReload", 5, true, false, false, {kReloadHand}},
        DeadEndCase{"HandAlreadyOnReload", 5, true, false, true, {}}),
    [](const auto& info) { return info.param.name; });

TEST_F(BoardTest, AMoveLeftOnlyTurnsTheHintButtonOn) {
    Load({{1}, {1, 0, 2}, {2}});
    level.CheckNextMoveAvaiable();
    EXPECT_EQ(view.hintInteractable, (std::vector{true}));
    EXPECT_TRUE(view.messages.empty());
    EXPECT_TRUE(view.placedHands.empty());
}

TEST_F(BoardTest, WithoutAViewTheDecisionStillRuns) {
    Load(FullBoughs(4));
    // The recording view is detached, so its empty message list proves little by itself; the point
    // is that the call gets through without a view.
    level.SetView(nullptr);
    level.CheckNextMoveAvaiable();
    EXPECT_TRUE(view.messages.empty());
    EXPECT_FALSE(level.CheckMoveNext());
}

}  // namespace
}  // namespace model::testing
