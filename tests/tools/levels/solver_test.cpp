// The A* solver against a plain breadth-first search that knows nothing of
// canonical keys, pruning or the lower bound, and its solutions against the
// game model.

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <optional>

#include "levels/core/board_search.h"
#include "levels/core/dealer.h"
#include "levels/core/tutorial_levels.h"
#include "model_board.h"

namespace levels {
namespace {

using Rows = std::vector<std::vector<int>>;
using Words = std::vector<std::uint16_t>;

// Keeps the boughs in their places, unlike Key, so boards that differ only in bough order stay
// separate entries in the search.
Words WordsOf(const PackedBoard& board) {
    Words words;
    for (int b = 0; b < board.BoughCount(); ++b) words.push_back(board.Word(b));
    return words;
}

// Distances of every board reachable from `start`, boughs kept in place.
std::map<Words, int> BreadthFirst(const PackedBoard& start) {
    // The map is also the record of boards already seen. Boards leave the queue in order of
    // distance, so the first distance stored is the shortest and a later emplace for the same
    // board fails without changing it.
    std::map<Words, int> distance{{WordsOf(start), 0}};
    std::deque<PackedBoard> queue{start};
    while (!queue.empty()) {
        const PackedBoard board = queue.front();
        queue.pop_front();
        const int d = distance[WordsOf(board)];
        for (const Move& move : LegalMoves(board)) {
            PackedBoard next = board;
            next.Play(move.src, move.des);
            if (distance.emplace(WordsOf(next), d + 1).second) queue.push_back(next);
        }
    }
    return distance;
}

// No minimum is needed although best is overwritten: every board in one search has the same number
// of boughs, so at most one key is all zeros. Completed boughs are cleared by Play, which makes
// that board the win. The result is empty when it was never reached.
std::optional<int> ShortestWin(const std::map<Words, int>& distance) {
    std::optional<int> best;
    for (const auto& [words, d] : distance) {
        if (std::all_of(words.begin(), words.end(), [](auto w) { return w == 0; })) best = d;
    }
    return best;
}

// Deals stay small because the plain search stores every reachable board. Even indexes are stacked
// and odd ones scattered, and the fixed seed gives each test the same leading deals.
std::vector<Rows> SmallDeals(int count) {
    Rng rng(2024);
    std::vector<Rows> deals;
    for (int i = 0; i < count; ++i) {
        const int colours = 2 + static_cast<int>(rng.Below(2));
        const int boughs = colours + static_cast<int>(rng.Below(2)) + 1;
        deals.push_back(Deal({colours, boughs, i % 2 ? Layout::Scattered : Layout::Stacked}, rng));
    }
    return deals;
}

// The plain search decides first whether a win exists, then the solver must agree on the status,
// the length and the number of moves it lists.
TEST(Solver, FindsTheShortestSolutionOrProvesThereIsNone) {
    int solvable = 0;
    int unsolvable = 0;
    for (const Rows& rows : SmallDeals(80)) {
        const PackedBoard board = PackedBoard::FromRows(rows);
        const std::optional<int> shortest = ShortestWin(BreadthFirst(board));
        const Solution solution = Solve(board);
        if (shortest) {
            ++solvable;
            ASSERT_EQ(solution.status, SolveStatus::Solved);
            ASSERT_EQ(solution.minMoves, *shortest);
            ASSERT_EQ(static_cast<int>(solution.moves.size()), *shortest);
        } else {
            ++unsolvable;
            ASSERT_EQ(solution.status, SolveStatus::Unsolvable);
        }
    }
    // The sample must exercise both answers to mean anything.
    EXPECT_GT(solvable, 10);
    EXPECT_GT(unsolvable, 3);
}

// A bound above the true distance could make A* settle for a longer solution, so it is checked on
// every winnable board reached, not just on the deals themselves.
TEST(Solver, LowerBoundNeverExceedsTheMovesStillNeeded) {
    for (const Rows& rows : SmallDeals(30)) {
        const auto distance = BreadthFirst(PackedBoard::FromRows(rows));
        // If the start cannot reach a win, no board reached from it can either, so there would be
        // nothing to compare.
        if (!ShortestWin(distance)) continue;
        // Every board reachable here, judged by its own shortest way to a win.
        for (const auto& [words, d] : distance) {
            // The board is rebuilt from its words: it starts with no boughs, and each one must be
            // added before SetWord can fill it at the last index.
            PackedBoard board = PackedBoard::FromRows({});
            for (std::uint16_t w : words) {
                board.AddEmptyBough();
                board.SetWord(board.BoughCount() - 1, w);
            }
            const Solution rest = Solve(board);
            if (rest.Solved()) {
                ASSERT_LE(LowerBound(board), rest.minMoves);
            }
        }
    }
}

// The model checks each move's bird count as well as its legality, so a solution with a wrong
// count fails even if its boughs are right.
TEST(Solver, SolutionsReplayToAWinThroughTheModel) {
    for (const Rows& rows : SmallDeals(40)) {
        const Solution solution = Solve(PackedBoard::FromRows(rows));
        if (!solution.Solved()) continue;
        testing::ModelBoard game({1, rows});
        for (const Move& move : solution.moves) ASSERT_EQ(game.Play(move), "");
        EXPECT_TRUE(game.IsWon());
    }
}

// Equal state counts show that the search itself, and not just its answer, is unaffected by the
// order of the boughs.
TEST(Solver, BoughOrderChangesNeitherTheAnswerNorTheWork) {
    const Rows rows = {{0, 1, 2, 0}, {2, 1, 1, 0}, {2, 0, 1, 2}, {}, {}};
    Rows reversed(rows.rbegin(), rows.rend());
    const Solution a = Solve(PackedBoard::FromRows(rows));
    const Solution b = Solve(PackedBoard::FromRows(reversed));
    ASSERT_TRUE(a.Solved());
    EXPECT_EQ(a.minMoves, b.minMoves);
    EXPECT_EQ(a.statesExplored, b.statesExplored);
}

TEST(Solver, ReportsDeadEndsAndLimits) {
    // Both boughs are full, so no move exists. The start board itself counts as the one state
    // explored and the one dead end.
    const Solution stuck = Solve(PackedBoard::FromRows({{0, 1, 0, 1}, {1, 0, 1, 0}}));
    EXPECT_EQ(stuck.status, SolveStatus::Unsolvable);
    EXPECT_EQ(stuck.statesExplored, 1u);
    EXPECT_EQ(stuck.deadEnds, 1u);

    Rng rng(5);
    // With a limit of 50 the search ends early, which must be told apart from Unsolvable, since it
    // proves nothing about the board.
    const PackedBoard big = PackedBoard::FromRows(Deal({10, 12, Layout::Stacked}, rng));
    EXPECT_EQ(Solve(big, {50}).status, SolveStatus::LimitReached);
}

TEST(SolveLevel, TellsWhenTheExtraBoughIsNeededOrHelps) {
    // The second argument is false, yet withExtra holds a solution: the extra bough is still tried
    // when the plain board cannot be won.
    const LevelVerdict needs = SolveLevel(PackedBoard::FromRows(TutorialLevel(4)), false);
    EXPECT_EQ(needs.plain.status, SolveStatus::Unsolvable);
    ASSERT_TRUE(needs.withExtra.Solved());
    EXPECT_TRUE(needs.extraBoughNeeded);
    EXPECT_TRUE(needs.extraBoughHelps);

    const LevelVerdict plain = SolveLevel(PackedBoard::FromRows(TutorialLevel(1)), true);
    EXPECT_FALSE(plain.extraBoughNeeded);
    EXPECT_FALSE(plain.extraBoughHelps) << "two moves cannot get shorter";

    // Twelve boughs leave no slot for the extra bough.
    Rows full(12, std::vector<int>{});
    // Codes 2 to 10 have three birds each and could never be completed; the case only needs twelve
    // boughs, the last of them empty.
    full[0] = {0, 1, 0, 1};
    full[1] = {1, 0, 1, 0};
    for (int b = 2; b < 12; ++b) full[b] = {b, b, b};
    full[11] = {};
    const LevelVerdict noRoom = SolveLevel(PackedBoard::FromRows(full), true);
    // A search counts at least its start board, as the dead end above shows, so 0 means that none
    // was run.
    EXPECT_EQ(noRoom.withExtra.statesExplored, 0u);
}

}  // namespace
}  // namespace levels
