/*
 * Checks the static board state in LevelRefs: building the map from a level, printing it, moving
 * birds between rows, emptying a row and resetting everything. A row is compared as four codes
 * with -1 for an empty perch, and the map holds one more empty row after the last bough. Transfers
 * take their positions from the bough snapshots, so the tests call GetTopBird on both boughs
 * before they transfer. The lookahead and TransferClone write to cloneMap, and the tests check
 * that map stays as it was.
 */
#include <gtest/gtest.h>

#include "board_fixture.h"
#include "model/level_refs.h"

namespace model::testing {
namespace {

struct InitMapCase {
    const char* name;
    Rows rows;
    std::vector<Codes> expected;  // every row, the spare one included
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name on a
// failure instead of the raw bytes of the struct.
void PrintTo(const InitMapCase& c, std::ostream* os) {
    *os << c.name;
}

class InitMapTest : public BoardTest, public ::testing::WithParamInterface<InitMapCase> {};

TEST_P(InitMapTest, BuildsOneRowPerBoughPlusAnEmptySpareRow) {
    LevelRefs::InitMap(MakeLevel(1, GetParam().rows));
    // Asserted, not just expected, so that the loop asks only for rows that exist.
    ASSERT_EQ(LevelRefs::map.size(), GetParam().expected.size());
    for (std::size_t r = 0; r < GetParam().expected.size(); ++r) {
        EXPECT_EQ(Row(static_cast<int>(r)), GetParam().expected[r]) << "row " << r;
    }
}

// Code 0 is a real bird and only -1 means empty, so {2, 2, 0} becomes {2, 2, 0, -1}. One bough
// without values gives two rows, while a level without boughs gives just the spare one.
INSTANTIATE_TEST_SUITE_P(
    Rows, InitMapTest,
    ::testing::Values(
        InitMapCase{"EmptyValuesGiveAnEmptyBough", {{}}, {{-1, -1, -1, -1}, {-1, -1, -1, -1}}},
        InitMapCase{"PerchZeroIsTheFirstCode", {{2, 2, 0}}, {{2, 2, 0, -1}, {-1, -1, -1, -1}}},
        InitMapCase{
            "CodesBeyondTheFourthAreLeftOut", {{1, 2, 3, 4, 5}}, {{1, 2, 3, 4}, {-1, -1, -1, -1}}},
        InitMapCase{"FiveBoughsGiveSixRows",
                    {{0}, {1}, {2}, {3}, {4, 4}},
                    {{0, -1, -1, -1},
                     {1, -1, -1, -1},
                     {2, -1, -1, -1},
                     {3, -1, -1, -1},
                     {4, 4, -1, -1},
                     {-1, -1, -1, -1}}},
        InitMapCase{"NoBoughsStillGetTheSpareRow", {}, {{-1, -1, -1, -1}}}),
    [](const auto& info) { return info.param.name; });

TEST_F(BoardTest, InitMapReplacesTheWholeBoard) {
    LevelRefs::InitMap(MakeLevel(1, {{1}, {2}, {3}}));
    LevelRefs::InitMap(MakeLevel(2, {{5, 5}}));
    // One bough plus the spare row: nothing of the earlier four rows may remain.
    ASSERT_EQ(LevelRefs::map.size(), 2u);
    EXPECT_EQ(Row(0), (Codes{5, 5, -1, -1}));
}

TEST_F(BoardTest, ToStringPrintsEveryRowWithTheSpareRowLast) {
    LevelRefs::InitMap(MakeLevel(1, {{0, 0, 1}, {1, 1}}));
    EXPECT_EQ(LevelRefs::ToString(), "[0, 0, 1, -1], [1, 1, -1, -1], [-1, -1, -1, -1]");
    LevelRefs::InitMap(MakeLevel(1, {{}}));
    EXPECT_EQ(LevelRefs::ToString(), "[-1, -1, -1, -1], [-1, -1, -1, -1]");
}

TEST_F(BoardTest, CloneMapToStringIsEmptyUntilALookaheadMadeTheCopy) {
    Load({{1, 2}, {2}, {3, 3, 3, 3}});
    EXPECT_FALSE(LevelRefs::cloneMap.has_value());
    EXPECT_EQ(LevelRefs::cloneMapToString(), "");
    B(1).GetTopBird();
    B(0).GetTopBird();
    // The candidate carries no count, so the lookahead works it out: the single 2 on bough 1 lands
    // on perch 2 of bough 0, but in cloneMap only.
    ASSERT_TRUE(LevelRefs::CheckMoveAvaiable({MoveStep(&B(1), &B(0))}, level.BoughsInPlay()));
    EXPECT_EQ(LevelRefs::cloneMapToString(),
              "[1, 2, 2, -1], [-1, -1, -1, -1], [3, 3, 3, 3], [-1, -1, -1, -1]");
    EXPECT_EQ(LevelRefs::ToString(),
              "[1, 2, -1, -1], [2, -1, -1, -1], [3, 3, 3, 3], [-1, -1, -1, -1]")
        << "the lookahead never touches the board map";
}

struct TransferCase {
    const char* name;
    Codes src, des;
    int quantity;
    Codes srcAfter, desAfter;
};

void PrintTo(const TransferCase& c, std::ostream* os) {
    *os << c.name;
}

class TransferTest : public BoardTest, public ::testing::WithParamInterface<TransferCase> {};

TEST_P(TransferTest, MovesTheTopRunAtTheSnapshotPositions) {
    const TransferCase& c = GetParam();
    Load({c.src, c.des});
    B(0).GetTopBird();
    B(1).GetTopBird();
    // A copy, because B(0) is passed to Transfer and has to be compared with its earlier state.
    const BoughCore before0 = B(0);
    LevelRefs::Transfer(B(0), B(1), c.quantity);
    EXPECT_EQ(Row(0), c.srcAfter);
    EXPECT_EQ(Row(1), c.desAfter);
    EXPECT_EQ(B(0).endIndex, before0.endIndex) << "snapshots are left as they were";
}

// In the first case the source top is at perch 2 and the destination top at perch 0, so perches 2
// and 1 are emptied and perches 1 and 2 filled.
INSTANTIATE_TEST_SUITE_P(
    Cases, TransferTest,
    ::testing::Values(
        TransferCase{"TwoOntoOneOfTheSameCode", {0, 1, 1}, {1}, 2, {0, -1, -1, -1}, {1, 1, 1, -1}},
        TransferCase{"WholeRunOntoEmpty", {2, 3, 3, 3}, {}, 3, {2, -1, -1, -1}, {3, 3, 3, -1}},
        TransferCase{"QuantityZeroChangesNothing", {4, 4}, {4}, 0, {4, 4, -1, -1}, {4, -1, -1, -1}},
        // Too large a quantity stops at the first bird with no perch to land
        // on: nothing is written beyond the row and no bird is lost.
        TransferCase{"StopsWhereTheDestinationIsFull",
                     {5, 5, 5},
                     {1, 5, 5},
                     3,
                     {5, 5, -1, -1},
                     {1, 5, 5, 5}},
        TransferCase{"StopsWhereTheSourceRunsOut", {6}, {}, 4, {-1, -1, -1, -1}, {6, -1, -1, -1}}),
    [](const auto& info) { return info.param.name; });

TEST_F(BoardTest, TransferOfOneCodeFillsFromAboveTheSnapshotTop) {
    Load({{}, {2, 7}});
    B(0).GetTopBird();
    B(1).GetTopBird();
    // This overload takes a code instead of a source bough. The empty bough has its top at -1, so
    // the three birds fill perches 0 to 2.
    LevelRefs::Transfer(B(0), 7, 3);
    LevelRefs::Transfer(B(1), 7, 2);  // only two perches are left
    EXPECT_EQ(Row(0), (Codes{7, 7, 7, -1}));
    EXPECT_EQ(Row(1), (Codes{2, 7, 7, 7}));
    // Filling bough 1 to its last perch must not spill into the spare row.
    ASSERT_EQ(LevelRefs::map.size(), 3u);
    EXPECT_EQ(Row(2), (Codes{-1, -1, -1, -1}));
}

TEST_F(BoardTest, TransferCloneTakesPositionsFromTheBoardMapSnapshots) {
    Load({{1, 2, 2}, {3, 2}});
    LevelRefs::cloneMap = LevelRefs::map;
    (*LevelRefs::cloneMap)[1] = {3, -1, -1, -1};  // the search copy has moved on
    B(0).GetTopBird();
    B(1).GetTopBird();
    // Both snapshots were read from map, where bough 1 has its top bird at perch 1, although in
    // the clone it is at perch 0. The birds therefore land on perches 2 and 3 and leave perch 1
    // empty.
    LevelRefs::TransferClone(B(0), B(1), 2);
    EXPECT_EQ(CloneRow(0), (Codes{1, -1, -1, -1}));
    EXPECT_EQ(CloneRow(1), (Codes{3, -1, 2, 2})) << "landing above the board map's top bird";
    EXPECT_EQ(Row(0), (Codes{1, 2, 2, -1})) << "the board map is untouched";
    EXPECT_EQ(LevelRefs::stepClone, MoveStep(&B(0), &B(1), 2));
}

TEST_F(BoardTest, TransferCloneOfNothingStillReplacesTheLastSearchMove) {
    Load({{1}, {1}});
    LevelRefs::cloneMap = LevelRefs::map;
    // An earlier search move in the other direction, so that the check below can tell a replaced
    // step from one left alone.
    LevelRefs::stepClone = MoveStep(&B(1), &B(0), 1);
    B(0).GetTopBird();
    B(1).GetTopBird();
    LevelRefs::TransferClone(B(0), B(1), 0);
    EXPECT_EQ(CloneRow(0), (Codes{1, -1, -1, -1}));
    EXPECT_EQ(CloneRow(1), (Codes{1, -1, -1, -1}));
    EXPECT_EQ(LevelRefs::stepClone, MoveStep(&B(0), &B(1), 0));
}

TEST_F(BoardTest, FreeBoughEmptiesOneRowAndIgnoresRowsThatDoNotExist) {
    Load({{1, 1, 1, 1}, {2}});
    LevelRefs::FreeBough(0);
    // Two boughs make three rows, so 7 and -1 both lie outside the map and must change nothing.
    LevelRefs::FreeBough(7);
    LevelRefs::FreeBough(-1);
    EXPECT_EQ(Row(0), (Codes{-1, -1, -1, -1}));
    EXPECT_EQ(Row(1), (Codes{2, -1, -1, -1}));
}

TEST_F(BoardTest, ResetForgetsTheBoardAndTheSearchCopy) {
    Load({{1}});
    LevelRefs::cloneMap = LevelRefs::map;
    LevelRefs::stepClone = MoveStep(&B(0), &B(1), 1);
    LevelRefs::Reset();
    // Even the spare row goes, unlike InitMap with no boughs, which still leaves one row.
    EXPECT_TRUE(LevelRefs::map.empty());
    EXPECT_FALSE(LevelRefs::cloneMap.has_value());
    EXPECT_FALSE(LevelRefs::stepClone.has_value());
}

}  // namespace
}  // namespace model::testing
