/*
 * Checks which bird moves a scan of the board proposes and in what order it visits pairs of
 * boughs. The plain tests read ScanOrder directly; the board tests load rows and compare
 * CollectMoves, CheckMoveNextCount and FindHintMove. CollectMoves works from the board map and the
 * step history, while CheckMoveNextCount works from cloneMap and stepClone, so a test has to fill
 * the state that its call reads. Expected candidates depend on the scan order, because a third
 * candidate ends a collection and the reverse of the last move skips the rest of its group.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "board_fixture.h"
#include "model/move_scan.h"

namespace model::testing {
namespace {

using Pairs = std::vector<std::pair<int, int>>;

Pairs OrderOf(int numBough) {
    Pairs pairs;
    for (const ScanPair& p : ScanOrder(numBough)) pairs.emplace_back(p.a, p.b);
    return pairs;
}

// For four boughs the rows are (0,1) and (2,3): a row's own pair comes first, then its four
// crossings with each later row. With five, bough 4 has no partner, so it meets the two rows after
// they are done, higher bough first: (1,4) before (0,4).
TEST(ScanOrderTest, RowsOfBothColumnsComeFirstThenTheOddLastBough) {
    EXPECT_EQ(OrderOf(4), (Pairs{{0, 1}, {0, 2}, {1, 3}, {0, 3}, {1, 2}, {2, 3}}));
    EXPECT_EQ(
        OrderOf(5),
        (Pairs{{0, 1}, {0, 2}, {1, 3}, {0, 3}, {1, 2}, {2, 3}, {1, 4}, {0, 4}, {3, 4}, {2, 4}}));
    EXPECT_EQ(OrderOf(6), (Pairs{{0, 1},
                                 {0, 2},
                                 {1, 3},
                                 {0, 3},
                                 {1, 2},
                                 {0, 4},
                                 {1, 5},
                                 {0, 5},
                                 {1, 4},
                                 {2, 3},
                                 {2, 4},
                                 {3, 5},
                                 {2, 5},
                                 {3, 4},
                                 {4, 5}}));
}

TEST(ScanOrderTest, GroupsAreTheRowPairsOfFourAndTheOddBoughPairsOfTwo) {
    std::vector<int> sizes;
    // The first pair must differ from this value, so that sizes has an element before back() is
    // used.
    int group = -1;
    for (const ScanPair& p : ScanOrder(5)) {
        if (p.group != group) sizes.push_back(0);
        group = p.group;
        ++sizes.back();
    }
    EXPECT_EQ(sizes, (std::vector<int>{1, 4, 1, 2, 2}));
}

// Distinct pairs in range, lower index first, whose number is n * (n - 1) / 2 can only be the full
// set; for 5 boughs that is 10.
TEST(ScanOrderTest, EveryPairOfBoughsInPlayIsVisitedOnceLowerFirst) {
    for (int n = 0; n <= 12; ++n) {
        std::set<std::pair<int, int>> seen;
        for (const ScanPair& p : ScanOrder(n)) {
            EXPECT_LT(p.a, p.b) << n << " boughs";
            EXPECT_GE(p.a, 0);
            EXPECT_LT(p.b, n);
            EXPECT_TRUE(seen.insert({p.a, p.b}).second)
                << n << " boughs: (" << p.a << ", " << p.b << ") twice";
        }
        EXPECT_EQ(static_cast<int>(seen.size()), n * (n - 1) / 2) << n << " boughs";
    }
    // The scan stops growing at 12 boughs: a thirteenth adds no pairs.
    EXPECT_EQ(OrderOf(13), OrderOf(12));
}

// The candidates of the collect mode, as (source, destination).
Pairs Candidates(const CollectResult& result) {
    Pairs pairs;
    for (const MoveStep& m : result.candidates) {
        EXPECT_TRUE(m.IsCandidate());
        pairs.emplace_back(m.SrcBough()->boughID, m.DesBough()->boughID);
    }
    return pairs;
}

struct PairRuleCase {
    const char* name;
    Rows rows;
    Pairs candidates;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name in a
// failure instead of raw bytes.
void PrintTo(const PairRuleCase& c, std::ostream* os) {
    *os << c.name;
}

class PairRuleTest : public BoardTest, public ::testing::WithParamInterface<PairRuleCase> {};

TEST_P(PairRuleTest, ProposesOneDirectionPerPair) {
    Load(GetParam().rows);
    const CollectResult result = level.CollectMoves();
    // One candidate does not set moveExists: it stays false even for the boards that yield {1, 0}
    // or {0, 1}. In later tests it is set by three candidates, or by an empty bough beside one
    // that holds birds.
    EXPECT_FALSE(result.moveExists);
    EXPECT_EQ(Candidates(result), GetParam().candidates);
}

INSTANTIATE_TEST_SUITE_P(
    Boards, PairRuleTest,
    ::testing::Values(
        // a is neither full nor empty: b's run comes onto a.
        PairRuleCase{"OpenLowerTakesFromHigher", {{0, 1}, {2, 1, 1}}, {{1, 0}}},
        // a is full: a's run goes onto b.
        PairRuleCase{"FullLowerGivesToHigher", {{2, 1, 1, 1}, {1}}, {{0, 1}}},
        PairRuleCase{"TwoFullBoughsGiveNothing", {{2, 1, 1, 1}, {3, 1, 1, 1}}, {}},
        PairRuleCase{"DifferentTopsGiveNothing", {{1}, {2}}, {}},
        // Both could take the other's run; only b -> a is proposed.
        PairRuleCase{"BothOpenStillOneDirection", {{3}, {3}}, {{1, 0}}}),
    [](const auto& info) { return info.param.name; });

// Bough 1 ends in a run of two 1s and bough 0 has two of its four perches free, so both birds fit.
// The tops of boughs 2 and 3 match nothing.
TEST_F(BoardTest, TheCandidateFromThePairScanCarriesTheRunThatFits) {
    Load({{0, 1}, {2, 1, 1}, {5}, {6}});
    const CollectResult result = level.CollectMoves();
    ASSERT_EQ(Candidates(result), (Pairs{{1, 0}}));
    EXPECT_EQ(level.CheckNumBirdToTransfer(B(1), B(0)), 2) << "snapshots are fresh after a scan";
}

// Bough 0 held 2, 1, 1, 1 and bough 1 held 3, 1; 0 -> 1 carried 2 birds.
TEST_F(BoardTest, ADuplicateAloneInItsGroupLeavesTheNextGroupsScanned) {
    // (0, 1) is the reverse; the group (0,2),(1,3),(0,3),(1,2) still gives
    // 2 -> 0 and 1 -> 2.
    Load({{2, 1}, {3, 1, 1, 1}, {4, 1}, {5}});
    // The loaded rows already show the board after this move. For (0, 1) the scan would carry
    // min(3 in the run, 2 free) = 2 birds from 1 to 0, the recorded count, which makes it the
    // reverse.
    level.AddStep(MoveStep(&B(0), &B(1), 2));
    EXPECT_EQ(Candidates(level.CollectMoves()), (Pairs{{2, 0}, {1, 2}}));
}

TEST_F(BoardTest, ADuplicateSkipsTheRestOfItsGroup) {
    // The last move 0 -> 2 carried 1; (0, 2) proposes its reverse and skips
    // (1, 3), (0, 3) and (1, 2), each of which would give a candidate; the
    // group (2, 3) is scanned again.
    Load({{4, 1, 6}, {7, 6, 6}, {5, 6}, {9, 6}});
    level.AddStep(MoveStep(&B(0), &B(2), 1));
    // 1 -> 0 was found before the duplicate was met, and the skip does not discard it.
    EXPECT_EQ(Candidates(level.CollectMoves()), (Pairs{{1, 0}, {3, 2}}));
    level.ClearSteps();
    // Now 1 -> 0, 2 -> 0 and 3 -> 1 are found, and the third ends the scan before (2, 3) is
    // reached.
    EXPECT_EQ(Candidates(level.CollectMoves()).size(), 3u) << "without the history";
}

TEST_F(BoardTest, EmptyBoughRuleAppliesWhenNoPairGivesACandidate) {
    Load({{1, 3}, {2}, {}, {4, 5, 5}});
    const CollectResult collected = level.CollectMoves();
    EXPECT_TRUE(collected.moveExists);
    EXPECT_TRUE(collected.candidates.empty());
    // CheckMoveNextCount reads this search map and not the board map, so it has to be set before
    // the call.
    LevelRefs::cloneMap = LevelRefs::map;
    EXPECT_EQ(level.CheckMoveNextCount(), 2);
    // The hint takes bough 0's top run, the single 3, to the empty bough 2.
    const std::optional<MoveStep> play = level.FindHintMove();
    ASSERT_TRUE(play.has_value());
    EXPECT_EQ(play->SrcBough(), &B(0));
    EXPECT_EQ(play->DesBough(), &B(2));
    EXPECT_EQ(B(0).numBirdInTop, 1) << "the source is refreshed";
}

TEST_F(BoardTest, CollectStopsAtTheThirdCandidate) {
    // Four candidates in scan order: (0,1) 1->0, (0,2) 2->0, (1,3) 3->1, (0,3) 3->0.
    Load({{7}, {7}, {7}, {7}});
    const CollectResult result = level.CollectMoves();
    EXPECT_TRUE(result.moveExists);
    EXPECT_EQ(Candidates(result), (Pairs{{1, 0}, {2, 0}, {3, 1}}));
}

// An empty bough is of use only while another bough holds birds, so a board of empty boughs has no
// move.
TEST_F(BoardTest, AllEmptyBoughsGiveNothingInEveryMode) {
    Load({{}, {}, {}, {}});
    LevelRefs::cloneMap = LevelRefs::map;
    const CollectResult collected = level.CollectMoves();
    EXPECT_FALSE(collected.moveExists);
    EXPECT_TRUE(collected.candidates.empty());
    EXPECT_EQ(level.CheckMoveNextCount(), 0);
    EXPECT_FALSE(level.FindHintMove().has_value());
}

TEST_F(BoardTest, NoOrOneBoughInPlayGiveNothing) {
    Load({{1, 1}});
    LevelRefs::cloneMap = LevelRefs::map;
    EXPECT_FALSE(level.CollectMoves().moveExists) << "the spare bough is not in play";
    EXPECT_FALSE(level.FindHintMove().has_value());
    level.numBough = 0;
    EXPECT_EQ(level.CheckMoveNextCount(), 0);
}

TEST_F(BoardTest, CountReadsTheSearchCopyAndLeavesOutTheReverseOfTheLastSearchMove) {
    Load({{1}, {2}, {3}});  // the board map has no move at all
    LevelRefs::cloneMap = LevelRefs::map;
    (*LevelRefs::cloneMap)[0] = {8, 8, -1, -1};
    (*LevelRefs::cloneMap)[1] = {8, -1, -1, -1};
    (*LevelRefs::cloneMap)[2] = {8, -1, -1, -1};
    // The count ends at two: (0,2) matches as well, as the next expectation shows, but is not
    // added.
    EXPECT_EQ(level.CheckMoveNextCount(), 2) << "(0,1) and (1,2)";
    LevelRefs::stepClone = MoveStep(&B(0), &B(1), 1);
    // (0,1) proposes 1 -> 0 carrying 1, the reverse; its group is alone.
    EXPECT_EQ(level.CheckMoveNextCount(), 2) << "(1,2) and (0,2)";
    LevelRefs::stepClone = MoveStep(&B(1), &B(2), 1);
    // (1,2) proposes 2 -> 1 carrying 1, the reverse, and skips (0,2).
    EXPECT_EQ(level.CheckMoveNextCount(), 1);
}

TEST_F(BoardTest, AMissingBoughObjectIsLeftOutOfTheScan) {
    Load({{1}, {1}, {}});
    // With its object present, bough 1 would give 1 -> 0, since both boughs hold a 1. The null
    // object takes that pair out of the scan although the row was loaded.
    level.SetBoughs({&B(0), nullptr, &B(2)});
    const CollectResult result = level.CollectMoves();
    EXPECT_TRUE(Candidates(result).empty());
    EXPECT_TRUE(result.moveExists) << "bough 2 is empty while bough 0 holds birds";
}

}  // namespace
}  // namespace model::testing
