// The search run a slice at a time ends exactly where the whole search ends:
// the same answer, the same moves and the same work, whatever the slices.

#include <gtest/gtest.h>

#include "model/search/solver.h"
#include "shipped_boards.h"

namespace model::testing {
namespace {

using search::PackedBoard;
using search::Search;
using search::Solution;

void ExpectSameSearch(const Solution& whole, const Solution& sliced) {
    EXPECT_EQ(sliced.status, whole.status);
    EXPECT_EQ(sliced.minMoves, whole.minMoves);
    EXPECT_EQ(sliced.moves, whole.moves);
    EXPECT_EQ(sliced.statesExplored, whole.statesExplored);
    EXPECT_EQ(sliced.statesSeen, whole.statesSeen);
    EXPECT_EQ(sliced.deadEnds, whole.deadEnds);
    EXPECT_DOUBLE_EQ(sliced.branching, whole.branching);
}

Solution Sliced(const PackedBoard& board, std::size_t slice, const search::SolveOptions& options,
                int& slices) {
    Search search(board, options);
    slices = 0;
    while (!search.Advance(slice)) ++slices;
    EXPECT_TRUE(search.Done());
    EXPECT_TRUE(search.Advance(slice)) << "a finished search stays finished";
    return search.Result();
}

TEST(SearchInSlices, EndsWithTheWholeSearchsAnswerAndWork) {
    const std::vector<LevelData> levels = ShippedLevels();
    ASSERT_GE(levels.size(), 2000u);
    for (std::size_t i = 0; i < levels.size(); i += 97) {
        SCOPED_TRACE("level " + std::to_string(levels[i].no));
        const PackedBoard board = PackedBoard::FromRows(RowsOf(levels[i]));
        const Solution whole = search::Solve(board);
        ASSERT_TRUE(whole.Solved());
        for (const std::size_t slice : {std::size_t{1}, std::size_t{37}}) {
            int slices = 0;
            ExpectSameSearch(whole, Sliced(board, slice, {}, slices));
            EXPECT_GE(static_cast<std::size_t>(slices) * slice + slice, whole.statesExplored)
                << "no slice takes more boards than it was given";
        }
    }
}

// Level 4 cannot be won as dealt (its lesson is the extra bough), and a
// limit below its search gives up instead of answering.
TEST(SearchInSlices, ProvesALossAndStopsAtItsLimitLikeTheWholeSearch) {
    const PackedBoard lesson =
        PackedBoard::FromRows({{0, 0, 1, 1}, {0, 2, 1, 2}, {1, 2, 2, 0}, {}});
    int slices = 0;
    const Solution lost = Sliced(lesson, 3, {}, slices);
    EXPECT_EQ(lost.status, search::SolveStatus::Unsolvable);
    ExpectSameSearch(search::Solve(lesson), lost);

    const std::vector<LevelData> levels = ShippedLevels();
    ASSERT_GE(levels.size(), 737u);
    const PackedBoard hard = PackedBoard::FromRows(RowsOf(levels[736]));
    const search::SolveOptions small{500};
    const Solution limited = Sliced(hard, 64, small, slices);
    EXPECT_EQ(limited.status, search::SolveStatus::LimitReached);
    ExpectSameSearch(search::Solve(hard, small), limited);
}

}  // namespace
}  // namespace model::testing
