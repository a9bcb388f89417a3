/*
 * Checks how a bough turns its row of codes into a snapshot of its top run, when a bough counts as
 * complete, and how a move is played on the search copy. BoardTest::Load puts the rows in
 * LevelRefs::map, and a test that needs the search copy then sets LevelRefs::cloneMap from it. The
 * map and clone snapshots are separate fields of one BoughCore, and neither follows the board
 * until it is refreshed. VirtualTransfer joins the two sides: it counts with the map snapshots and
 * writes to the copy.
 */
#include <gtest/gtest.h>

#include "board_fixture.h"

namespace model::testing {
namespace {

// endIndex is the highest occupied perch, -1 on an empty bough. With four perches and no gaps,
// endIndex + numEmptySlot is therefore 3 for every row.
struct Snapshot {
    int topBirdType, numBirdInTop, endIndex, numEmptySlot;
    bool operator==(const Snapshot&) const = default;
};

// GoogleTest finds PrintTo through the argument's namespace, so it has to stay beside the type.
void PrintTo(const Snapshot& s, std::ostream* os) {
    *os << "(" << s.topBirdType << ", " << s.numBirdInTop << ", " << s.endIndex << ", "
        << s.numEmptySlot << ")";
}

// Both readers return the same struct, so one expected value can serve the map test and the clone
// test of a row.
Snapshot MapSnapshot(const BoughCore& b) {
    return {b.topBirdType, b.numBirdInTop, b.endIndex, b.numEmptySlot};
}
Snapshot CloneSnapshot(const BoughCore& b) {
    return {b.topBirdTypeClone, b.numBirdInTopClone, b.endIndexClone, b.numEmptySlotClone};
}

struct SnapshotCase {
    const char* name;
    Codes row;
    Snapshot expected;
};

void PrintTo(const SnapshotCase& c, std::ostream* os) {
    *os << c.name;
}

class SnapshotTest : public BoardTest, public ::testing::WithParamInterface<SnapshotCase> {};

TEST_P(SnapshotTest, GetTopBirdDescribesTheTopRun) {
    Load({GetParam().row});
    B(0).topBirdType = 9;  // stale values must not survive a refresh
    B(0).numBirdInTop = 9;
    B(0).GetTopBird();
    EXPECT_EQ(MapSnapshot(B(0)), GetParam().expected);
}

TEST_P(SnapshotTest, GetTopBirdCloneReadsTheSearchCopyTheSameWay) {
    // The board row stays empty, so any bird the clone snapshot reports can only come from the
    // copy.
    Load({{}});
    LevelRefs::cloneMap = LevelRefs::map;
    const Codes& row = GetParam().row;
    // Only the listed codes are overwritten; the perches above them keep the -1 of the empty row.
    std::copy(row.begin(), row.end(), (*LevelRefs::cloneMap)[0].begin());
    B(0).GetTopBirdClone();
    EXPECT_EQ(CloneSnapshot(B(0)), GetParam().expected);
    EXPECT_EQ(MapSnapshot(B(0)), (Snapshot{-1, 0, -1, 4})) << "the map snapshot is not touched";
}

// {0, 1, 1} has code 1 on top, a run of 2, its last bird on perch 2 and one perch free. In {3, 1,
// 3, 3} the count stops at the 1, so the lowest 3 is left out and the run is 2.
INSTANTIATE_TEST_SUITE_P(
    Rows, SnapshotTest,
    ::testing::Values(SnapshotCase{"FourOfOneCode", {1, 1, 1, 1}, {1, 4, 3, 0}},
                      SnapshotCase{"RunOfTwo", {0, 1, 1}, {1, 2, 2, 1}},
                      SnapshotCase{"OneBird", {2}, {2, 1, 0, 3}},
                      SnapshotCase{"Empty", {}, {-1, 0, -1, 4}},
                      SnapshotCase{"RunBrokenBelow", {3, 1, 3, 3}, {3, 2, 3, 0}},
                      SnapshotCase{"FullMixed", {1, 1, 1, 2}, {2, 1, 3, 0}}),
    [](const auto& info) { return info.param.name; });

TEST_F(BoardTest, TheTwoSnapshotsReadTheirOwnBoard) {
    Load({{2, 2}});
    LevelRefs::cloneMap = LevelRefs::map;
    (*LevelRefs::cloneMap)[0] = {3, 3, 3, -1};
    // The clone is refreshed first, so a GetTopBird that also wrote the clone fields would show up
    // in the first expectation.
    B(0).GetTopBirdClone();
    B(0).GetTopBird();
    EXPECT_EQ(CloneSnapshot(B(0)), (Snapshot{3, 3, 2, 1}));
    EXPECT_EQ(MapSnapshot(B(0)), (Snapshot{2, 2, 1, 2}));
}

TEST_F(BoardTest, ResetDetailsGivesTheEmptyValuesToOneSnapshotOnly) {
    Load({{4, 4, 4}});
    LevelRefs::cloneMap = LevelRefs::map;
    B(0).GetTopBird();
    B(0).GetTopBirdClone();
    B(0).ResetDetails();
    EXPECT_EQ(MapSnapshot(B(0)), (Snapshot{-1, 0, -1, 4}));
    EXPECT_EQ(CloneSnapshot(B(0)), (Snapshot{4, 3, 2, 1}));
    B(0).ResetDetailsClone();
    EXPECT_EQ(CloneSnapshot(B(0)), (Snapshot{-1, 0, -1, 4}));
}

TEST_F(BoardTest, PropertiesReadTheMapsNotTheSnapshot) {
    Load({{1, 2, 3, 4}, {}});
    EXPECT_TRUE(B(0).isFull());
    EXPECT_FALSE(B(0).isEmpty());
    EXPECT_TRUE(B(1).isEmpty());
    EXPECT_FALSE(B(1).isFull());
    // Without a cloneMap there is no row to read, and that counts as empty rather than full.
    EXPECT_FALSE(B(0).isFullClone()) << "no search copy yet";
    EXPECT_TRUE(B(0).isEmptyClone());
    LevelRefs::cloneMap = LevelRefs::map;
    EXPECT_TRUE(B(0).isFullClone());
    EXPECT_FALSE(B(0).isEmptyClone());
    LevelRefs::FreeBough(0);  // snapshot still says full; the property does not
    EXPECT_TRUE(B(0).isEmpty());
}

TEST_F(BoardTest, ABoughWithNoRowReadsAsEmpty) {
    Load({{1}});
    // The map has two rows here, the loaded one and the spare, so id 9 lies past its end and must
    // not be used as an index.
    BoughCore stray(9, &level);
    stray.GetTopBird();
    EXPECT_TRUE(stray.isEmpty());
    EXPECT_FALSE(stray.isFull());
    EXPECT_EQ(MapSnapshot(stray), (Snapshot{-1, 0, -1, 4}));
    EXPECT_FALSE(stray.CheckBoughCompleted());
}

struct CompletionCase {
    const char* name;
    Codes row;
    bool complete;
};

void PrintTo(const CompletionCase& c, std::ostream* os) {
    *os << c.name;
}

class CompletionTest : public BoardTest, public ::testing::WithParamInterface<CompletionCase> {};

TEST_P(CompletionTest, OnlyFourBirdsOfOneCodeCompleteAndLeaveAMarker) {
    Load({GetParam().row});
    EXPECT_EQ(B(0).CheckBoughCompleted(), GetParam().complete);
    if (GetParam().complete) {
        // The size check has to be fatal, because Steps().back() needs an element.
        ASSERT_EQ(level.Steps().size(), 1u);
        const MoveStep& marker = level.Steps().back();
        EXPECT_TRUE(marker.IsCompletionMarker());
        // In a marker the bird count holds the code of the completed birds: four 1s give 1, and
        // four 0s give 0. Code 0 is a real bird; an empty perch is -1.
        EXPECT_EQ(marker.NumBirdToTransfer(), GetParam().row[0]);
        EXPECT_EQ(marker.CompletedBough(), &B(0));
    } else {
        EXPECT_TRUE(level.Steps().empty());
    }
    // Clearing is a separate step, LevelRefs::FreeBough, which the caller runs after the check.
    EXPECT_EQ(Row(0), Padded(GetParam().row)) << "the test never clears the row";
}

INSTANTIATE_TEST_SUITE_P(Rows, CompletionTest,
                         ::testing::Values(CompletionCase{"FourOnes", {1, 1, 1, 1}, true},
                                           CompletionCase{"FourZeros", {0, 0, 0, 0}, true},
                                           CompletionCase{"FullNotComplete", {1, 1, 1, 2}, false},
                                           CompletionCase{"TopDiffersBelow", {2, 1, 1, 1}, false},
                                           CompletionCase{"ThreeOnly", {1, 1, 1}, false}),
                         [](const auto& info) { return info.param.name; });

TEST_F(BoardTest, VirtualTransferOntoAnEmptyBoughMovesTheWholeRun) {
    Load({{5, 2, 2, 2}, {}});
    LevelRefs::cloneMap = LevelRefs::map;
    // Only the map snapshot is refreshed; the transfer takes its count and positions from it, not
    // from the clone fields.
    B(0).GetTopBird();
    B(1).numEmptySlot = 0;  // stale: the empty destination is reset first
    B(1).endIndex = 3;
    // The stale values would leave no room at all. After the reset the destination has 4 free
    // perches and end index -1, so the run of 3 fits whole and lands on perches 0 to 2.
    B(0).VirtualTransfer(B(1));
    EXPECT_EQ(CloneRow(0), (Codes{5, -1, -1, -1}));
    EXPECT_EQ(CloneRow(1), (Codes{2, 2, 2, -1}));
    EXPECT_EQ(LevelRefs::stepClone, MoveStep(&B(0), &B(1), 3));
    // The move exists in the search copy only; the board map keeps its empty row.
    EXPECT_EQ(Row(1), (Codes{-1, -1, -1, -1}));
}

TEST_F(BoardTest, VirtualTransferOntoOneFreePerchMovesOneBird) {
    Load({{2, 2, 2}, {0, 1, 2}});
    LevelRefs::cloneMap = LevelRefs::map;
    B(0).GetTopBird();
    B(1).GetTopBird();
    // The source has a run of 3 but the destination only 1 free perch, so one bird moves. It lands
    // on perch 3, just above the destination's end index of 2, and two 2s stay behind.
    B(0).VirtualTransfer(B(1));
    EXPECT_EQ(CloneRow(0), (Codes{2, 2, -1, -1}));
    EXPECT_EQ(CloneRow(1), (Codes{0, 1, 2, 2}));
    EXPECT_EQ(LevelRefs::stepClone, MoveStep(&B(0), &B(1), 1));
}

}  // namespace
}  // namespace model::testing
